/*
 * Turns a command line into libFuzzer's arguments. A known target name in second place makes it a
 * user's line, which gets default flags; otherwise the inherited name must be known, and the line
 * passes through unchanged.
 */
#include "fuzz/launch.h"

#include <algorithm>

#include "fuzz/fuzz_target.h"

namespace quillo::fuzz {

std::optional<Launch> planLaunch(std::span<const char* const> arguments, const char* inheritedTarget,
                                 std::string_view buildFolder) {
    if (arguments.empty()) return std::nullopt;
    const auto given = arguments.size() > 1 ? kTargets.find(arguments[1]) : kTargets.end();
    if (given == kTargets.end()) {
        // A worker: its line is libFuzzer's own, defaults and corpus included.
        if (inheritedTarget == nullptr || !kTargets.contains(inheritedTarget)) return std::nullopt;
        return Launch{.target = inheritedTarget, .words = {arguments.begin(), arguments.end()}, .corpus = {}};
    }
    Launch launch{.target = given->first, .words = {}, .corpus = {}};
    const std::string corpus = std::string(buildFolder) + "/fuzz/corpus/" + launch.target;
    launch.words = {arguments[0],
                    "-max_total_time=600",
                    "-timeout=20",
                    "-max_len=40000",
                    "-close_fd_mask=2",
                    "-print_final_stats=1",
                    "-artifact_prefix=" + corpus + "-"};
    // A target was found, so there are at least two arguments and the subspan is valid.
    const auto rest = arguments.subspan(2);
    launch.words.insert(launch.words.end(), rest.begin(), rest.end());
    // This also holds for no words at all: a bare target name uses the corpus folder, while a
    // single named input leaves it out.
    if (std::ranges::all_of(rest, [](const char* word) { return word[0] == '-'; })) {
        launch.corpus = corpus;
        launch.words.push_back(corpus);
    }
    return launch;
}

}  // namespace quillo::fuzz
