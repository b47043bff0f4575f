/*
 * Checks how Token numbers follow each other and how ObservationSubject calls its observers when
 * the list changes between notices or during one.
 */
#include <limits>
#include <optional>

#include "core/token.h"
#include "support/core/watcher.h"
#include "support/engine/engine_test.h"

namespace quillo {
namespace {

using TokenTest = EngineTest;

// The exact values 1 and 2 hold only with a fresh count at the start. After the largest int comes
// the smallest, and -1 is followed by 1, so the step skips zero.
TEST_F(TokenTest, CountsFromOneAndWrapsPastZero) {
    EXPECT_EQ(Token::create(), Token(1));
    EXPECT_EQ(Token::create(), Token(2));
    EXPECT_EQ(Token(std::numeric_limits<int>::max()).next(), Token(std::numeric_limits<int>::min()));
    EXPECT_EQ(Token(-1).next(), Token(1));
}

TEST(ObservationSubjectTest, CallsEachObserverOnceInOrder) {
    ObservationSubject subject;
    std::string calls;
    Watcher first(subject, [&] { calls += 'a'; });
    Watcher second(subject, [&] { calls += 'b'; });
    // A Watcher attaches itself when built, so this second Attach must not add a second call: the
    // notices give "ab", then "b".
    subject.Attach(&first);
    subject.Attach(nullptr);
    subject.Detach(nullptr);
    subject.Notify();
    subject.Detach(&first);
    subject.Notify();
    EXPECT_EQ(calls, "abb");
}

TEST(ObservationSubjectTest, ObserversMayComeAndGoDuringANotice) {
    ObservationSubject subject;
    std::optional<Watcher> late;
    std::unique_ptr<Watcher> doomed;
    Watcher first(subject, [&] {
        doomed.reset();
        if (!late) late.emplace(subject);
    });
    // Made after the first watcher, this one comes later in the calling order, so it is destroyed
    // before its turn.
    doomed = std::make_unique<Watcher>(subject, [] { FAIL() << "a destroyed observer was called"; });
    subject.Notify();
    EXPECT_EQ(late->notices, 0);
    subject.Notify();
    EXPECT_EQ(late->notices, 1);
}

}  // namespace
}  // namespace quillo
