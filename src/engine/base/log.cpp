/*
 * Sends each line through one spdlog logger, made on first use, to standard error and then to the
 * listener if one is set. The level filter sits in the logger alone, so it does not affect the
 * listener.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace quillo::engine::log {
namespace {

struct Log {
    Log() { logger.set_pattern("%H:%M:%S.%e %l: %v"); }

    spdlog::logger logger{"quillo", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::function<void(Level, std::string_view)> listener;
};

Log& theLog() {
    static Log log;
    return log;
}

spdlog::level::level_enum toSpdlog(Level level) {
    // Indexed by the value of Level, so the order must match the enum: Warning is 2 and gives
    // warn.
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<std::size_t>(level)];
}

}  // namespace

void write(Level level, std::string_view message) {
    theLog().logger.log(toSpdlog(level), message);
    if (theLog().listener) theLog().listener(level, message);
}

void setLevel(Level level) {
    theLog().logger.set_level(toSpdlog(level));
}

void setListener(std::function<void(Level, std::string_view)> listener) {
    theLog().listener = std::move(listener);
}

}  // namespace quillo::engine::log
