#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillo::fuzz {

/// libFuzzer starts its workers (-jobs, -fork) with its own arguments, which no longer hold the target's name; the
/// name reaches them through this variable of the environment.
inline constexpr const char* kTargetVariable = "QUILLO_FUZZ_TARGET";

/// How to run libFuzzer for one command line.
struct Launch {
    std::string target;
    std::vector<std::string> words;  ///< libFuzzer's arguments, the program's name first
    std::string corpus;              ///< the folder to fill with the target's seeds first, if any
};

/// Reads `quillo-fuzz TARGET [flags] [INPUT...]`, or a worker's line of flags and inputs when `inheritedTarget` names
/// the target. Gives nothing for a target that is not known.
std::optional<Launch> planLaunch(std::span<const char* const> arguments, const char* inheritedTarget,
                                 std::string_view buildFolder);

}  // namespace quillo::fuzz
