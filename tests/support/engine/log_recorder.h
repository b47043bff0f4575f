#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace quillo {

/// Keeps what is logged while it lives, and prints only warnings and errors. One at a time.
class LogRecorder {
public:
    LogRecorder() {
        engine::log::setLevel(engine::log::Level::Warning);
        engine::log::setListener([this](engine::log::Level level, std::string_view line) {
            lines.emplace_back(line);
            if (level >= engine::log::Level::Warning) problems.emplace_back(line);
        });
    }
    LogRecorder(const LogRecorder&) = delete;
    ~LogRecorder() { engine::log::setListener({}); }

    bool contains(std::string_view text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != line.npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;
    /// The warnings and errors.
    std::vector<std::string> problems;
};

}  // namespace quillo
