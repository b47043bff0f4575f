#pragma once

namespace quillo::engine {

class Window;

/// Steps the running engine at its frame rate and shows it in the window, until it is asked to quit.
void runInRealTime(Window& window);

}  // namespace quillo::engine
