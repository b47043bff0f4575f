#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace quillo::leveltool {

/// What a piece of work gave, or why it failed.
struct Outcome {
    bool succeeded = false;
    std::string text;
};

/// Does `work` for each name, in at most `jobs` processes at a time, since a process holds one engine. Each piece has a
/// bot::HeadlessRun and a process to itself, so one that throws or crashes fails alone. A progress line goes to stderr.
std::vector<Outcome> runInWorkers(std::span<const std::string> names, int jobs,
                                  const std::function<std::string(const std::string& name)>& work);

}  // namespace quillo::leveltool
