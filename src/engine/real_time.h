#pragma once

namespace quillo::engine {

class Window;

/// Steps the running engine at its frame rate and shows it in the window, until it is asked to quit.
void runInRealTime(Window& window);

/// Shows why the program must end, for a player who started it without a terminal. Without a display it does nothing.
void showFatalError(const char* title, const char* message);

}  // namespace quillo::engine
