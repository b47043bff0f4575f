/*
 * Turns calls about play and payments into one line of text and passes it to report(), which logs
 * the line and then keeps it in the history that reports() shows.
 */
#include "platform/analytics.h"

#include <fmt/format.h>

#include "engine/base/log.h"

namespace quillo::platform {

void Analytics::start(std::string_view appKey, std::string_view channel) {
    // Tells only whether a key was given, so the key's own text stays out of the log and the
    // history.
    report(fmt::format("start on channel {} {} an application key", channel, appKey.empty() ? "without" : "with"));
}

void Analytics::setUserLevel(int level) {
    report(fmt::format("user level {}", level));
}

void Analytics::startLevel(std::string_view level) {
    report(fmt::format("start level {}", level));
}

void Analytics::finishLevel(std::string_view level) {
    report(fmt::format("finish level {}", level));
}

void Analytics::failLevel(std::string_view level) {
    report(fmt::format("fail level {}", level));
}

void Analytics::event(std::string_view name, std::string_view label) {
    report(fmt::format("event {} {}", name, label));
}

void Analytics::event(std::string_view name, const Attributes& attributes) {
    std::string line = fmt::format("event {}", name);
    for (const auto& [key, value] : attributes) line += fmt::format(" {}={}", key, value);
    report(std::move(line));
}

void Analytics::pay(double cash, int source, std::string_view item, int quantity, double unitPrice) {
    // pay(6, 1, "gem", 2, 3) gives "pay 6 from source 1 for 2 x gem at 3".
    report(fmt::format("pay {} from source {} for {} x {} at {}", cash, source, quantity, item, unitPrice));
}

void Analytics::report(std::string line) {
    // Logging comes first, because the move below empties the line.
    engine::log::info("[Analytics] {}", line);
    history.push_back(std::move(line));
}

}  // namespace quillo::platform
