/*
 * Runs coroutine routines and timers frame by frame and checks in which frame each step happens.
 * The fixture's coroutines put "what@frame" into notes; a test starts them on an owner, advances
 * the clock with frames() and compares the list. The expected numbers rest on sixty frames a
 * second, so half a second is thirty frames.
 */
#include "engine/routine/routine.h"

#include <gmock/gmock.h>

#include "support/engine/engine_test.h"

namespace quillo::engine {
namespace {

using testing::ElementsAre;

struct Routines : EngineTest {
    void note(const std::string& what) { notes.push_back(what + "@" + std::to_string(frameCount())); }

    // The text comes by value because a coroutine keeps its parameters in its own frame; a
    // reference to a caller's temporary would dangle after the first suspension.
    Routine noteAfter(Wait wait, std::string what) {
        co_await std::move(wait);
        note(what);
    }
    Routine everyKindOfWait() {
        note("start");
        co_await nextFrame();
        note("frame");
        co_await endOfFrame();
        note("end");
        // The routine resumes at the end of frame 1, so a second wait of this kind lasts until the
        // end of frame 2.
        co_await endOfFrame();
        note("end");
        co_await seconds(0.5f);
        note("seconds");
        co_await until([] { return true; });
        co_await until([] { return frameCount() == 40; });
        note("until");
        co_await noteAfter(nextFrame(), "inner");
        note("outer");
        co_await RoutineHandle();
        co_await startRoutine(owner, noteAfter(seconds(0.1f), "other"));
        note("done");
    }
    Routine holding(std::shared_ptr<int> resource) {
        co_await noteAfter(seconds(static_cast<float>(*resource)), "survived");
    }
    Routine stoppingItself() {
        // Puts the use of self after the test has assigned the handle that startRoutine returns.
        co_await nextFrame();
        self.stop();
        note("ran on");
        co_await noteAfter(nextFrame(), "never");
    }
    static Routine throwing() {
        co_await nextFrame();
        throw std::runtime_error("broken");
    }
    Routine around(Routine inner) {
        co_await std::move(inner);
        note("never");
    }

    Object owner;
    RoutineHandle self;
    std::vector<std::string> notes;
};

TEST_F(Routines, EachWaitEndsInItsFrame) {
    const RoutineHandle routine = startRoutine(owner, everyKindOfWait());
    frames(60);
    EXPECT_THAT(notes, ElementsAre("start@0", "frame@1", "end@1", "end@2", "seconds@32", "until@40", "inner@41",
                                   "outer@41", "other@48", "done@49"));
    EXPECT_FALSE(routine.running());
}

TEST_F(Routines, EndWithTheirOwnerButNotWhenItIsHidden) {
    Node& doomed = stage().root().createChild("doomed");
    Node& hidden = stage().root().createChild("hidden");
    const auto resource = std::make_shared<int>(1);
    startRoutine(doomed, holding(resource));
    after(doomed, 1, [this] { note("timer"); });
    startRoutine(hidden, noteAfter(seconds(1), "hidden"));
    hidden.setActive(false);
    frames(30);
    doomed.destroy();
    frames(2);
    // The coroutine's frame held the second reference. A count of 1 shows that it was destroyed,
    // although it was suspended inside a nested routine.
    EXPECT_EQ(resource.use_count(), 1);
    frames(60);
    EXPECT_THAT(notes, ElementsAre("hidden@60"));
}

TEST_F(Routines, OneThatStopsItselfRunsToItsNextWait) {
    self = startRoutine(owner, stoppingItself());
    frames(5);
    EXPECT_THAT(notes, ElementsAre("ran on@1"));
}

TEST_F(Routines, AnExceptionIsLoggedAndEndsTheOuterRoutineToo) {
    const RoutineHandle routine = startRoutine(owner, around(throwing()));
    frames(3);
    EXPECT_FALSE(routine.running());
    EXPECT_THAT(notes, testing::IsEmpty());
    EXPECT_THAT(logged.problems, ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(Routines, TimersRepeatWithoutDriftAndAreCancelledApartFromRoutines) {
    // 0.025 s is one and a half frames. Ticks at 0, 0.025 and so on up to 1 s make 41; rounding
    // each gap up to two frames would give 31.
    every(owner, 0, 0.025f, [this] { note("tick"); });
    after(owner, 0.01f, [this] { note("cancelled"); }).stop();
    startRoutine(owner, noteAfter(seconds(2), "routine"));
    frames(60);
    EXPECT_EQ(notes.size(), 41U);
    notes.clear();
    cancelTimers(owner);
    frames(60);
    EXPECT_THAT(notes, ElementsAre("routine@120"));
}

}  // namespace
}  // namespace quillo::engine
