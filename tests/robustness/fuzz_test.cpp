#include <gtest/gtest.h>

#include <algorithm>

#include "fuzz/fuzz_target.h"
#include "support/engine/log_recorder.h"

namespace quillo {
namespace {

TEST(FuzzTargets, EachTakesInSomeOfItsSeeds) {
    const LogRecorder logged;
    for (const auto& [name, make] : fuzz::kTargets) {
        const auto target = make();
        const auto seeds = target->seeds();
        EXPECT_TRUE(std::ranges::any_of(seeds, [&](const std::string& seed) { return target->run(seed); })) << name;
    }
}

}  // namespace
}  // namespace quillo
