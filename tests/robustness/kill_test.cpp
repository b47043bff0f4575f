/*
 * Kills the game with SIGKILL while it charges or pays the player, and checks that the save holds
 * either all of the change or none of it. A rehearsal first plays the errand undisturbed and
 * records the ledger before and after it, the number of frames and the frame that pays. Each round
 * then rebuilds the same save, repeats the errand in a forked child that is killed at a chosen
 * moment, and opens what is left in the parent. The frame numbers match only because every round
 * starts from the same save and clock.
 */
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/base/random.h"
#include "robustness/stored_date.h"
#include "support/game/game_test.h"
#include "support/game/test_level.h"

namespace quillo {
namespace {

/// Something that charges or pays the player, in driver commands.
struct Errand {
    std::string name;
    /// Writes the save, on top of kVeteran.
    std::string save;
    // Leads up to the errand. What it changes in the save is not judged, as the ledger is first
    // taken after it.
    std::string start;
    // The part that is timed and killed; frames are counted from its beginning.
    std::string deed;
    /// A purchase can be made again; a claim must pay once however often it is tried.
    bool paysOnce = false;

    // GoogleTest takes the test's name from this output, so a name may hold only letters, digits
    // and underscores.
    friend void PrintTo(const Errand& errand, std::ostream* out) { *out << errand.name; }
};

const std::string kNow =
    std::to_string(platform::VirtualClock::kDefaultStart.time_since_epoch() / std::chrono::seconds(1));
// Built from kNow, as the errands below are built from other strings here. Objects in one file are
// initialised in the order they are declared, so that order has to stay.
const std::string kVeteran =
    "set LastPlayedLevelNumber 8; set Gem 500; set CoinAmount 5000; set HasRateUSShowed 1; set Room-Tutorial-Step 5;"
    "set Room-Bonus-Stuff-Tutorial-Step 2; set BoosterAdded_HUMMER 1; set Life 5; settext ABTestGroup R; settext myUID "
    "00000000-1111-2222-3333-444444444444;"
    "set LastSignInTimes " +
    kNow;
const std::string kFreeHourSpent = "settext infinite-life-expired " + dateIn(-9);
/// A room visit marks the level gift as claimed for a player so far below it.
constexpr const char* kAtLevel900 = "set LastPlayedLevelNumber 900; set LevelRewardClaimed_1025 1";
constexpr const char* kInRoom = "start room; settle";

// Each save runs after kVeteran and may override it: Lives sets Life to 1 over the 5 given there.
const Errand kErrands[] = {
    {"Gems", "", "start room; settle; tap OnGemAddClick; settle", "tap $0.99; tap OnConfirm; settle"},
    {"Offer", kFreeHourSpent + "; set LastPlayedLevelNumber 19; start room; settle",
     "start room; settle; tap ClickTag; settle", "tap OnItemSelected; tap OnConfirm; settle"},
    {"Lives", "set Life 1; settext LifeLastIncreasedTime " + dateIn(0),
     "start room; settle; tap OnLivesAddClick; settle", "tap OnItemSelected; settle"},
    {"Hammers", kAtLevel900, "start match 900; settle; tap HUMMER; settle", "tap OnItemSelected; settle"},
    {"Furniture", "", "start room; settle; tap Selector; wait 1", "tap 'Price Tag'; settle"},
    {"Win", kAtLevel900, "start match 900; settle", "play greedy; wait 3"},
    {"SignIn", "unset LastSignInTimes; set LastPlayedLevelNumber 12", kInRoom, "tap OnClickGetReward; wait 2", true},
    {"RoomReward", "set room-purchased-items-count-1 99; set room-reward-owed-1 1", kInRoom, "wait 3; tap OnOK; wait 3",
     true},
    {"LevelGift", "set LastPlayedLevelNumber 1025; set SPStatus 1;" + kFreeHourSpent, kInRoom,
     "tap OnLevelGiftBox; settle; tap OnOpen; wait 3.2; tap OnClaimReward; wait 1", true},
};

/// All that the player owns, and the marks of what has been paid.
platform::Preferences::Values ledger() {
    // These are prefixes, so one entry covers a whole family of numbered keys. Life is compared in
    // full further down, since as a prefix it would also let in LifeLastIncreasedTime, which is no
    // possession.
    constexpr std::string_view kKeys[] = {"Gem",
                                          "CoinAmount",
                                          "BeanAmount",
                                          "BoosterHUMMER",
                                          "BoosterBRUSH",
                                          "BoosterBOWL",
                                          "BoosterPRE_",
                                          "room-1-item",
                                          "room-purchased",
                                          "RoomRewardClaimed",
                                          "LevelRewardClaimed",
                                          "LastPlayedLevelNumber",
                                          "PlayerScoreList",
                                          "LastSignInTimes",
                                          "SPStatus",
                                          "test-store-pending"};
    auto values = platform::prefs().all();
    std::erase_if(values, [&](const auto& entry) {
        // A count of 0 is dropped, so that a key never written and one that has come down to 0
        // compare as equal.
        if (entry.second == platform::Preferences::Value(0)) return true;
        return entry.first != "Life" &&
               std::ranges::none_of(kKeys, [&](auto key) { return entry.first.starts_with(key); });
    });
    return values;
}

/// Runs an errand in a child process that gets SIGKILL in the middle of it, and then looks at the save.
class Killing : public GameTest, public testing::WithParamInterface<Errand> {
protected:
    void killRepeatedly(int rounds) {
        files.write("Data/Levels/900.json",
                    TestLevel{.board = ". . . . . / . . . . . / . . . . . / . . . . . / . . . . .",
                              .moves = 30,
                              .goals = {{"ELEMENT_01", 3}},
                              .reward = 80}
                        .json());
        rehearse();
        // Without a difference no frame pays, and the rounds would have nothing to aim at.
        ASSERT_NE(before, after) << "the errand changes nothing";

        // The fixed seed draws the same numbers in every run.
        engine::Random chance(1);
        int completed = 0;
        for (int round = 0; round < rounds && !HasFailure(); ++round) {
            // Every other kill is aimed at the frame that pays.
            const int frame = round % 2 == 0 ? payingFrame : chance.range(0, frameCount);
            SCOPED_TRACE(fmt::format("killed in frame {} of {}; frame {} pays", frame, frameCount, payingFrame));
            writeSave();
            // An aimed kill falls between 1 ns and twice the time after which the payment was seen
            // in rehearsal: if that took 300,000 ns, anywhere up to about 600,000, so before or
            // after it. The other kills take any frame and a delay of up to about 0.2 ms.
            runAndKill(frame, std::chrono::nanoseconds(
                                  chance.range(1, round % 2 == 0 ? 2 * payingNanoseconds : kFrameNanoseconds)));
            completed += checkSave(frame);
        }
        std::cout << rounds << " kills, " << completed << " of them after the payment\n";
    }

private:
    static constexpr int kFrameNanoseconds = 200'000;

    void writeSave() {
        // The game must be closed before its folder is removed, and again at the end, so that the
        // child and the later check each open the finished save for themselves.
        quit();
        // Earlier rounds have moved the clock on; dates and waiting times must start out the same
        // each time.
        options.now = platform::VirtualClock::kDefaultStart;
        std::filesystem::remove_all(dataFolder.path());
        run(kVeteran + ";" + GetParam().save);
        quit();
    }

    /// Learns what the errand changes, and when.
    void rehearse() {
        using Clock = std::chrono::steady_clock;
        writeSave();
        run(GetParam().start);
        before = ledger();
        const engine::Object watcher;
        Clock::time_point began;
        engine::Engine::current().frameBegan.subscribe(watcher, [&] { began = Clock::now(); });
        engine::Engine::current().frameEnded.subscribe(watcher, [&] {
            // Only the first frame that ends with a changed ledger is kept; -1 means that none has
            // been found yet.
            if (payingFrame < 0 && ledger() != before) {
                payingFrame = frameCount;
                // The cap of 100 ms keeps the doubled value at 200,000,000, which fits an int and
                // stays below the full second that tv_nsec may not reach.
                payingNanoseconds = static_cast<int>(
                    std::min<Clock::duration>(Clock::now() - began, std::chrono::milliseconds(100)).count());
            }
            // Counted after the comparison, so the first frame of the deed has number 0.
            ++frameCount;
        });
        run(GetParam().deed);
        after = ledger();
    }

    /// The system sends the signal, `delay` after that frame of the deed has begun.
    void runAndKill(int frame, std::chrono::nanoseconds delay) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                sigevent signal{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
                timer_t timer{};
                // Created in the child because a timer is not inherited through fork().
                if (timer_create(CLOCK_MONOTONIC, &signal, &timer) != 0) _exit(1);
                run(GetParam().start);
                const engine::Object watcher;
                engine::Engine::current().frameBegan.subscribe(watcher, [&] {
                    const itimerspec once{.it_value = {.tv_nsec = delay.count()}};
                    // Counts down to the chosen frame: with 2, the third frame arms the timer. The
                    // count then goes below 0, so it is armed once. The delay is at least 1 ns, as
                    // a time of zero would disarm the timer instead.
                    if (frame-- == 0) timer_settime(timer, 0, &once, nullptr);
                });
                run(GetParam().deed);
                // The deed may end before the timer does, so the child waits for its signal.
                // Reaching _exit() means that no kill came, which the parent reports as a failure.
                sleep(1);
            } catch (const std::exception& error) {
                std::cerr << error.what() << '\n';
            }
            // Leaves without running the exit handlers copied from the parent.
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;
    }

    /// Gives whether the errand had been done.
    bool checkSave(int killedInFrame) {
        driver();
        EXPECT_FALSE(platform::prefs().setAsidePath());
        const bool wasDone = ledger() != before;
        // A payment is demanded only if the kill came in a later frame. Within the paying frame
        // itself either outcome is right, as long as it is complete.
        if (killedInFrame > payingFrame) EXPECT_TRUE(wasDone) << "the payment is lost";
        if (wasDone) EXPECT_EQ(ledger(), after);

        if (!wasDone) {
            // Nothing was charged or paid, so doing the errand now must lead to the same ledger as
            // the rehearsal.
            run(GetParam().start + ";" + GetParam().deed);
        } else if (GetParam().paysOnce) {
            // A claim that has been paid must no longer be on offer, so the driver fails to find
            // what the deed taps.
            EXPECT_THROW(run(GetParam().start + ";" + GetParam().deed), DriverError);
        } else {
            // A purchase could rightly be made a second time, so the game only starts and settles,
            // which must neither add to the payment nor undo it.
            run("start room; settle; wait 3");
        }
        EXPECT_EQ(ledger(), after) << "after the restart";
        return wasDone;
    }

    platform::Preferences::Values before;
    platform::Preferences::Values after;
    int frameCount = 0;
    int payingFrame = -1;
    int payingNanoseconds = 0;
};

using KillingSweep = Killing;

TEST_P(Killing, LeavesAllOrNothing) {
    // One kill aimed at the paying frame and one at random.
    killRepeatedly(2);
}

TEST_P(KillingSweep, LeavesAllOrNothing) {
    constexpr int kKillsInAll = 500;
    // With nine errands, 500 / 9 + 1 gives 56 rounds each, 504 in all; the added one makes up for
    // the division rounding down.
    killRepeatedly(kKillsInAll / static_cast<int>(std::size(kErrands)) + 1);
}

// The empty prefix leaves names such as Killing.LeavesAllOrNothing/Gems.
INSTANTIATE_TEST_SUITE_P(, Killing, testing::ValuesIn(kErrands), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, KillingSweep, testing::ValuesIn(kErrands), testing::PrintToStringParamName());

}  // namespace
}  // namespace quillo
