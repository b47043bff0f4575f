/*
 * Checks the fuzz targets and the planning of their launch without fuzzing anything. Every target
 * must accept at least one of its own seeds. planLaunch() is given command lines as a user or a
 * libFuzzer worker would start them, and its plan is compared word by word.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fuzz/fuzz_target.h"
#include "fuzz/launch.h"
#include "support/engine/log_recorder.h"

namespace quillo {
namespace {

TEST(FuzzTargets, EachTakesInSomeOfItsSeeds) {
    const LogRecorder logged;
    for (const auto& [name, make] : fuzz::kTargets) {
        const auto target = make();
        const auto seeds = target->seeds();
        // One accepted seed is enough. A target that turned them all down would start the fuzzer
        // with nothing that gets past its first checks.
        EXPECT_TRUE(std::ranges::any_of(seeds, [&](const std::string& seed) { return target->run(seed); })) << name;
    }
}

TEST(FuzzTargets, TheLauncherTakesLibFuzzersFlagsAndItsWorkersKnowTheirTarget) {
    using testing::ElementsAre;
    using Words = std::vector<const char*>;
    const char* kCorpus = "/b/fuzz/corpus/level";

    const auto plain = fuzz::planLaunch(Words{"quillo-fuzz", "level"}, nullptr, "/b");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->target, "level");
    EXPECT_EQ(plain->corpus, kCorpus);
    EXPECT_EQ(plain->words.front(), "quillo-fuzz");
    EXPECT_EQ(plain->words.back(), kCorpus);

    // The user's flags come after the defaults, so that they win; a finding given by path runs without the corpus.
    const auto flagged = fuzz::planLaunch(Words{"quillo-fuzz", "level", "-jobs=2", "-max_total_time=5"}, nullptr, "/b");
    ASSERT_TRUE(flagged);
    EXPECT_THAT(std::vector(flagged->words.end() - 3, flagged->words.end()),
                ElementsAre("-jobs=2", "-max_total_time=5", kCorpus));
    const auto repeat = fuzz::planLaunch(Words{"quillo-fuzz", "level", "crash-1"}, nullptr, "/b");
    ASSERT_TRUE(repeat);
    EXPECT_EQ(repeat->corpus, "");
    EXPECT_EQ(repeat->words.back(), "crash-1");

    // libFuzzer starts each worker with its own line, which has lost the target's name.
    const Words worker{"quillo-fuzz", "-max_total_time=600", "-max_total_time=5", kCorpus};
    // The target comes from the second argument here. The line already holds the defaults and the
    // corpus, so its words must pass unchanged and the plan names no corpus of its own.
    const auto started = fuzz::planLaunch(worker, "level", "/b");
    ASSERT_TRUE(started);
    EXPECT_EQ(started->target, "level");
    EXPECT_EQ(started->corpus, "");
    EXPECT_THAT(started->words, ElementsAre("quillo-fuzz", "-max_total_time=600", "-max_total_time=5", kCorpus));
    // A target named on the line wins over the one handed down.
    EXPECT_EQ(fuzz::planLaunch(Words{"quillo-fuzz", "room"}, "level", "/b")->target, "room");

    // No name, an unknown name and flags alone must each give no plan, and an unknown name handed
    // down must not rescue them.
    for (const Words& wrong : {Words{"quillo-fuzz"}, Words{"quillo-fuzz", "nope"}, Words{"quillo-fuzz", "-jobs=2"}}) {
        EXPECT_FALSE(fuzz::planLaunch(wrong, nullptr, "/b")) << wrong.size();
        EXPECT_FALSE(fuzz::planLaunch(wrong, "nope", "/b")) << wrong.size();
    }
}

}  // namespace
}  // namespace quillo
