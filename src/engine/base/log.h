#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The game's log, on standard error. A normal run logs no warning.
namespace quillo::engine::log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view message);
/// Lines below this level are not printed. It starts at Info.
void setLevel(Level level);
/// Hears every line, whatever the level, until it is replaced.
void setListener(std::function<void(Level, std::string_view)> listener);

template <class... Arguments>
void debug(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    write(Level::Debug, fmt::format(format, std::forward<Arguments>(arguments)...));
}
template <class... Arguments>
void info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    write(Level::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
}
template <class... Arguments>
void warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    write(Level::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}
template <class... Arguments>
void error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    write(Level::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

}  // namespace quillo::engine::log
