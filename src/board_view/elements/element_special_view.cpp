/*
 * Gives special elements their animations, bursts, thrown items and hops. Timers, routines and
 * animation callbacks hang on the tenancy object, which init replaces, so they end when the pooled
 * view gets another element. Thrown items and the delayed end of a destruction hang on the view
 * itself instead. Without a skeleton, waiting calls go on at once, so that a report behind them
 * still comes.
 */
#include "board_view/elements/element_special_view.h"

#include "board_view/grid_view.h"
#include "core/quillo_const.h"
#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/image.h"
#include "match/hud/goal_abstract_view.h"

namespace quillo {
namespace {

constexpr float kBurstCoverSeconds = 0.1f;
constexpr Vec2 kItemLift{0, 0.5f};
constexpr float kRiseSeconds = 0.5f;
constexpr float kGrowSeconds = 0.25f;
constexpr float kSwellScale = 1.4f;
constexpr float kSwellSeconds = 0.2f;
constexpr float kHopHeight = 1;
constexpr float kHopSeconds = 0.5f;
constexpr float kSettleScale = 1.1f;
constexpr float kSettleSeconds = 0.05f;
/// By ElementColor, from RED on.
constexpr std::string_view kColorSkins[] = {"red", "yellow", "orange", "purple", "green", "blue"};

}  // namespace

void ElementSpecialView::describe(engine::Fields& fields) {
    ElementViewAbstract::describe(fields);
    fields.field("skeleton", skeleton);
}

// Notes what the skeleton plays at first, for init to return to. With no animation the name stays
// empty, and init plays none.
void ElementSpecialView::onTreeReady() {
    if (const auto entry = skeleton ? skeleton->current() : nullptr) {
        restingAnimation_ = entry->name();
        restingLoops_ = entry->loops();
    }
}

void ElementSpecialView::init(const ElementData& data) {
    ElementViewAbstract::init(data);
    // Dropping the old object ends what was tied to it. An override must therefore call this init
    // before it schedules anything, or its own work would end too.
    tenancy_ = std::make_unique<engine::Object>();
    node().setSortingOrder(std::nullopt);
    if (!skeleton) return;
    skeleton->clearTracks();
    skeleton->timeScale = 1;
    if (!restingAnimation_.empty()) skeleton->play(restingAnimation_, restingLoops_);
}

void ElementSpecialView::play(std::string_view animation) {
    if (skeleton) skeleton->play(animation);
}

void ElementSpecialView::play(std::string_view animation, engine::Callback then) {
    if (skeleton) {
        skeleton->play(animation)->completed.subscribe(tenancy(), std::move(then));
    } else {
        // Runs inside this call, so a caller must be ready for the callback before play returns.
        then();
    }
}

void ElementSpecialView::loop(std::string_view animation) {
    if (skeleton) skeleton->play(animation, true);
}

void ElementSpecialView::playThenLoop(std::string_view first, std::string_view second) {
    if (!skeleton) return;
    skeleton->play(first);
    skeleton->queue(second, true);
}

// Takes the name as a string of its own, since a routine can outlive the text behind a view. A
// fraction of 0.5 ends the wait halfway through the animation.
engine::Routine ElementSpecialView::playPast(std::string animation, float fraction) {
    if (!skeleton) co_return;
    const auto entry = skeleton->play(animation);
    co_await entry->past(entry->duration() * fraction);
}

bool ElementSpecialView::isPlaying(std::string_view animation) const {
    const auto entry = skeleton ? skeleton->current() : nullptr;
    return entry && entry->name() == animation;
}

// Colours count from 1: 1 is index 0, "red", and 6 is index 5, "blue".
void ElementSpecialView::SetColor(int color) {
    if (skeleton && color >= 1 && color <= std::ssize(kColorSkins)) skeleton->setSkin(kColorSkins[color - 1]);
}

// The node stands on the holder cell, at the high x and high y corner of the footprint. For 2 by 2
// cells the middle is half a cell back on both axes; for a single cell it is the node itself.
Vec2 ElementSpecialView::middle() const {
    const Vec2 extraCells = Vec2(shown().size.width, shown().size.height) - 1.0f;
    return node().toWorld(-extraCells * QuilloConst::GRID_CELL_SIZE / 2.0f);
}

bool ElementSpecialView::playBurst(const engine::TemplateRef& burst, engine::Callback whenOver) {
    ElementDestroyViewPool* pool = gridView->GetElementDestroyViewPool(burst, 0);
    return pool && pool->Play(middle(), engine::kWhite, std::move(whenOver)) > 0;
}

void ElementSpecialView::finishDestroyingSoon() {
    finishDestroyingAfter(kBurstCoverSeconds);
}

void ElementSpecialView::throwItem(engine::Node& item, engine::Handle<GoalAbstractView> goalView,
                                   const GoalData& goalData, BezierType curve, float duration) {
    // Owned by the view itself: the item must arrive even if the element is gone by then.
    const auto destroy = engine::guarded(item, [&item] { item.destroy(); });
    engine::startRoutine(*this, FlyToObjectAfterBeingCollected(&item, goalView, goalData, curve, duration, destroy));
}

// The item becomes a sibling of the view, not a child, so the view's own scale does not affect it.
// It stays at scale 0 until something like riseOf grows it.
engine::Node& ElementSpecialView::createItem(const engine::Template& item) {
    engine::Node& made = engine::instantiate(item, node().parent());
    made.setWorldPosition(node().worldPosition() + kItemLift);
    made.setLocalScale(0);
    return made;
}

// The target height is worked out from the item's position now, so place the item first. It
// reaches full size after 0.25 of the 0.5 seconds.
engine::Tween ElementSpecialView::riseOf(engine::Node& item, float height) {
    return tween::sequence(item)
        .ownedBy(*this)
        .append(tween::moveY(item, item.worldPosition().y + height, kRiseSeconds))
        .join(tween::scale(item, 1, kGrowSeconds).ease(Ease::OutBack));
}

engine::Tween ElementSpecialView::hopInto(GoalAbstractView& goalView) {
    // Takes 0.7 seconds: 0.2 to swell, 0.5 to hop. The settling waits 0.5 - 0.05 = 0.45 seconds,
    // so that it ends with the hop. The goal's position is read once, here.
    return tween::sequence(tenancy())
        .append(tween::scale(node(), kSwellScale, kSwellSeconds))
        .append(tween::jump(node(), goalView.node().worldPosition(), kHopHeight, 1, kHopSeconds).ease(Ease::InSine))
        .join(tween::scale(node(), kSettleScale, kSettleSeconds).delay(kHopSeconds - kSettleSeconds));
}

// The goal is held by a handle because it may be gone on arrival; the element is removed and
// reported all the same.
engine::Callback ElementSpecialView::arrivalAt(GoalAbstractView& goalView, const GoalData& goalData) {
    return [this, goal = engine::Handle(&goalView), goalData] {
        if (goal) goal->AnimateTaking(goalData);
        gridView->CompleteElementRemove(this);
    };
}

// With three sprites, charges 0 to 2 pick one, while -1 and 3 change nothing.
void ElementSpecialView::showCharge(engine::Image* image, std::span<const engine::SpriteRef> spriteByCharge,
                                    int charge) {
    if (image && charge >= 0 && charge < std::ssize(spriteByCharge))
        image->setSprite(spriteByCharge[static_cast<std::size_t>(charge)]);
}

// The timer is not handed back, so it runs until the tenancy ends. A caller that must stop it
// sooner keeps the one from engine::after, as the butterfly does.
void ElementSpecialView::schedule(float seconds, engine::Callback callback) {
    engine::after(tenancy(), seconds, std::move(callback));
}

void ElementSpecialView::start(engine::Routine routine) {
    engine::startRoutine(tenancy(), std::move(routine));
}

}  // namespace quillo
