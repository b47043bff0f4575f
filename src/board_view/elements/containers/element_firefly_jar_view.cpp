/*
 * Plays the hits on a jar one after another, from a queue that a coroutine works through. A change
 * adds an entry, and the throw that follows it fills in the goal on that same entry. When an
 * opening has played, its firefly is thrown and the jar either idles with one fewer or starts to
 * vanish. Vanishing waits until the queue is empty.
 */
#include "board_view/elements/containers/element_firefly_jar_view.h"

#include "board_view/grid_view.h"
#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"
#include "match/hud/goal_abstract_view.h"

namespace quillo {
namespace {

constexpr int kFullJar = 3;
constexpr float kOpeningOffset = 0.4f;
constexpr float kOpeningSpeed = 0.5f;
constexpr float kFlightSeconds = 2;
// Fractions of the animations.
constexpr float kReportOpeningAt = 0.5f;
constexpr float kReportDisappearanceAt = 1.0f / 3;

struct Animations {
    std::string_view idle;
    std::string_view opening;
};

Animations animationsFor(int fireflies) {
    if (fireflies == 3) return {"idle-3 fireflies", "open jar-3 fireflies"};
    if (fireflies == 2) return {"idle-2 fireflies", "open jar-2 fireflies"};
    return {"idle-1 firefly", "open jar-1 firefly"};
}

}  // namespace

void ElementFireflyJarView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("firefly", firefly);
    fields.field("psOpen", psOpen);
}

void ElementFireflyJarView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    openings_.clear();
    flyAmount = kFullJar;
    IdleJar();
}

void ElementFireflyJarView::onChanged(const ElementData& data) {
    // The charge is the one after the hit. A change to 1 opens a jar of 3 and a change to 0 a jar
    // of 2; the last firefly comes with a throw alone, which queues a jar of 1.
    enqueue({.fireflies = data.charge + 2, .change = data});
}

void ElementFireflyJarView::startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) {
    // The throw of a hit that the jar survives comes right after its change; any other throw clears the jar.
    if (openings_.empty() || openings_.back().goalView) enqueue({.fireflies = 1});
    openings_.back().goalView = &goalView;
    openings_.back().goalData = goalData;
}

void ElementFireflyJarView::startDestroying() {
    start(disappear());
}

void ElementFireflyJarView::enqueue(Opening opening) {
    openings_.push_back(std::move(opening));
    // The entry being played stays at the front, so a size of 1 means that no loop is running.
    // Later entries are picked up by the running loop; starting another would play two at once.
    if (openings_.size() == 1) start(playOpenings());
}

engine::Routine ElementFireflyJarView::playOpenings() {
    while (!openings_.empty()) {
        flyAmount = openings_.front().fireflies;
        node().moveLast();
        const auto entry = skeleton ? skeleton->play(animationsFor(flyAmount).opening) : nullptr;
        // Copied into the callback, which may run after the entry has left the queue.
        if (const auto change = openings_.front().change) {
            schedule(entry ? entry->duration() * kReportOpeningAt : 0,
                     [this, change] { ElementSpecialView::onChanged(*change); });
        }
        if (entry) {
            // Starts 0.4 seconds in and runs at half speed: a 2 second animation ends after (2 -
            // 0.4) / 0.5 = 3.2 seconds.
            entry->trackTime = kOpeningOffset;
            entry->timeScale = kOpeningSpeed;
        }
        // Without a skeleton the entry still waits one frame, which lets a throw from the same
        // frame reach it.
        co_await (entry ? entry->completion() : engine::nextFrame());
        const Opening opened = std::move(openings_.front());
        openings_.pop_front();
        OnJarOpen(opened);
    }
}

void ElementFireflyJarView::OnJarOpen(const Opening& opened) {
    if (opened.goalView && firefly) {
        throwItem(engine::instantiate(*firefly, &node()), opened.goalView, opened.goalData, BezierType::FIREFLY,
                  kFlightSeconds);
    }
    playBurst(psOpen);
    if (--flyAmount > 0) {
        IdleJar();
    } else {
        startDestroying();
    }
}

void ElementFireflyJarView::IdleJar() {
    loop(animationsFor(flyAmount).idle);
}

engine::Routine ElementFireflyJarView::disappear() {
    co_await engine::until([this] { return openings_.empty(); });
    co_await playPast("empty jar disappear", kReportDisappearanceAt);
    report();
    // The report goes out a third of the way through; the view stays until the rest has played.
    if (skeleton) co_await skeleton->current()->completion();
    gridView->DeleteElement(this);
}

}  // namespace quillo
