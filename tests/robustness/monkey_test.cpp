/*
 * Lets a Monkey loose on the game from several starting saves, in a short run and a long one for
 * each. A stage's commands write the save, letLoose() plays one run from a stage and a seed, and a
 * std::runtime_error from that run becomes a test failure that carries the script to repeat it.
 */
#include "robustness/monkey.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "robustness/stored_date.h"
#include "support/engine/engine_test.h"

namespace quillo {
namespace {

struct Stage {
    std::string name;
    std::string save;

    // PrintToStringParamName builds the test's name from this, and GoogleTest accepts only
    // letters, digits and underscores there, so stage names must keep to those.
    friend void PrintTo(const Stage& stage, std::ostream* out) { *out << stage.name; }
};

/// Past the tutorials of the room, with every room before this one complete.
std::string veteran(int level, int room) {
    std::string save = fmt::format(
        "set LastPlayedLevelNumber {}; set PlayerRoom {}; set last-complete-room {}; set Room-Tutorial-Step 5;"
        "set Room-Bonus-Stuff-Tutorial-Step 2; set Map-Tutorial-Step 2;",
        level, room, room - 1);
    // For room 3 this marks rooms 1 and 2, for room 1 none. The text always ends in ";", so
    // callers can append commands directly.
    for (int done = 1; done < room; ++done) {
        save += fmt::format("set room-state-{0} 3; set room-purchased-items-count-{0} 99; set RoomRewardClaimed_{0} 1;",
                            done);
    }
    return save;
}

const Stage kStages[] = {
    {"Fresh", ""},
    {"Tutorials", "set LastPlayedLevelNumber 4; set room-purchased-items-count-1 2; set CoinAmount 3000"},
    {"Level20", veteran(20, 2) + "set Gem 300"},
    {"BonusRoom",
     veteran(52, 3) + "set room-state-br1 1; set BeanAmount 3000; settext Bonus-Room-Expired-br1 " + dateIn(48)},
    {"MidGame", veteran(700, 17) + "set Gem 5000; set CoinAmount 60000"},
    {"Penniless", veteran(120, 5) +
                      "set Gem 0; set CoinAmount 0; set Life 0; settext test-store-condition failing;"
                      "settext test-adverts-condition unavailable; settext LifeLastIncreasedTime " +
                      dateIn(0)},
    {"LastLevel", veteran(1750, 34) + "set Gem 5000; set CoinAmount 60000"},
};

void letLoose(const Stage& stage, int seed, int actionCount) {
    // The process id keeps parallel runs of the same stage and seed from sharing a script.
    const std::string file = fmt::format("{}/monkey-{}-{}-{}.txt", engine::buildFolder(), stage.name, seed, getpid());
    std::cout << "Seed " << seed << "; should this crash, " << file << " repeats it." << std::endl;
    try {
        Monkey monkey(stage.save, static_cast<std::uint64_t>(seed), file);
        monkey.play(actionCount);
        if (std::getenv("QUILLO_MONKEY_CENSUS")) {
            for (const auto& [what, count] : monkey.seen) std::cout << "seen " << count << ' ' << what << '\n';
        }
        // Reached only when play() returns, so a crash or a fault leaves the script behind.
        std::filesystem::remove(file);
    } catch (const std::runtime_error& fault) {
        // The Monkey is destroyed by now and its script stream closed, so the file is complete
        // when read.
        std::string command;
        std::getline(std::ifstream(file), command);
        ADD_FAILURE() << "Seed " << seed << ": " << fault.what() << "\nThis repeats it:\n" << command;
    }
}

using MonkeyPlay = testing::TestWithParam<Stage>;
using MonkeySweep = MonkeyPlay;

TEST_P(MonkeyPlay, BreaksNothing) {
    letLoose(GetParam(), 1, 400);
}

/// With --gtest_repeat and --gtest_shuffle, each round has other seeds.
TEST_P(MonkeySweep, BreaksNothing) {
    constexpr int kActionCount = 5000;
    // Unless tests are shuffled the seed stays 2, which differs from the short test's 1.
    letLoose(GetParam(), GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 2, kActionCount);
}

INSTANTIATE_TEST_SUITE_P(, MonkeyPlay, testing::ValuesIn(kStages), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, MonkeySweep, testing::ValuesIn(kStages), testing::PrintToStringParamName());

}  // namespace
}  // namespace quillo
