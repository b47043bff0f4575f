/*
 * Places coupons on board pieces, counts them as they leave and animates them to the counter.
 * `PushBeans` resets the level's counts and seeds the grid, and `TryPushBean` may add more later;
 * both go through `PushBean`, which enforces the limits. When a piece with a coupon leaves, its
 * view raises the amount won and starts a flight, and the number on screen follows after the
 * landing. `CollectBean` takes the coupon off the piece itself, apart from that animation.
 */
#include "rooms/bonus/quillo_bonus_room_bean_counter.h"

#include <algorithm>

#include "board/board.h"
#include "board/element_kinds.h"
#include "board/elements/element.h"
#include "board_view/elements/element_view_abstract.h"
#include "board_view/grid_view.h"
#include "core/util/utils.h"
#include "core/util/vosk_util.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "rooms/bonus/quillo_bonus_room.h"

namespace quillo {

namespace {

/// Dips away from the piece, and drops onto the counter from above.
Vec2 flightPoint(Vec2 start, Vec2 end, float share) {
    // From (0, 0) to (10, 10), the two control points are (3, -6) and (7, 16): the path first
    // sinks below its start, then rises above its end.
    constexpr float kSwing = 6;
    const Vec2 below(0.7f * start.x + 0.3f * end.x, start.y - kSwing);
    const Vec2 above(0.3f * start.x + 0.7f * end.x, end.y + kSwing);
    return Utils::CalculateCubicBezierPoint(start, below, above, end, share);
}

}  // namespace

void QuilloBonusRoomBeanCounter::describe(engine::Fields& fields) {
    fields.required("gridView", gridView);
    fields.required("beanTemplate", beanTemplate);
    fields.field("amountView", amountView);
    fields.field("amountTray", amountTray);
}

void QuilloBonusRoomBeanCounter::inject(engine::Injector& injector) {
    injector(board);
}

void QuilloBonusRoomBeanCounter::onCreate() {
    // A second counter leaves before it registers with the board or the grid view, so coupons are
    // not counted twice.
    if (instance) return node().destroy();
    instance = this;
    board->beanCounter = this;
    gridView->beanLeaving.subscribe(*this, [this](ElementViewAbstract& view) { AnimateBeanCollecting(view); });
    // Flying coupons are made beside the counter, not under it, so its pulse does not scale them.
    beanPool.setProvider([this] { return &engine::instantiate(*beanTemplate, node().parent()); });

    bonusRoomIsEnabled = QuilloBonusRoom::Progress() == BonusRoomProgress::IN_ACTIVE;
    node().setActive(bonusRoomIsEnabled);
    UpdateAmountView();
}

void QuilloBonusRoomBeanCounter::onDestroy() {
    // The test keeps a surplus counter, which destroys itself in `onCreate`, from unregistering
    // the one in use.
    if (board->beanCounter == this) board->beanCounter = nullptr;
}

// The counts are reset even when no room is open. Visiting goes on until the target is met; pieces
// that `PushBean` refuses do not count, so a grid with few plain pieces may end up with fewer
// coupons.
void QuilloBonusRoomBeanCounter::PushBeans(Grid& grid) {
    beanElements.clear();
    beanCount = collectedBeans = collectedBeansToShow = 0;
    UpdateAmountView();
    if (!bonusRoomIsEnabled) return;

    const int target = engine::random().range(INITIAL_MIN_BEANS, INITIAL_MAX_BEANS + 1);
    grid.ForRandomElement([&](IElement& element) {
        PushBean(element);
        return beanCount < target;
    });
}

bool QuilloBonusRoomBeanCounter::TryPushBean(IElement& element) {
    return bonusRoomIsEnabled && engine::random().range(0.0f, 1.0f) < BEAN_PROBABILITY && PushBean(element);
}

// At most 10 pieces carry a coupon at one time and at most 50 are placed in a level. Collecting
// one frees a place among the 10 but not among the 50, since `beanCount` does not go down during
// the level.
bool QuilloBonusRoomBeanCounter::PushBean(IElement& element) {
    if (element.Type() != ElementType::SIMPLE || element.GetBean() || beanCount >= MAX_BEANS ||
        std::ssize(beanElements) >= BEAN_CONCURRENT_LIMIT || std::ranges::count(beanElements, element.token()) > 0) {
        return false;
    }
    element.SetBean(true);
    beanElements.push_back(element.token());
    ++beanCount;
    return true;
}

void QuilloBonusRoomBeanCounter::CollectBean(IElement& element) {
    // Only a piece that is on the list has its flag cleared, so a repeated call does nothing.
    if (std::erase(beanElements, element.token()) > 0) element.SetBean(false);
}

void QuilloBonusRoomBeanCounter::AnimateBeanCollecting(ElementViewAbstract& view) {
    constexpr float kFlightSeconds = 1.3f;
    if (!bonusRoomIsEnabled || !view.HasBean()) return;
    ++collectedBeans;
    // Cleared at once, so a second event from the same view is not counted again.
    view.SetBean(false);

    const Vec2 start = view.node().worldPosition();
    const Vec2 end = node().worldPosition();
    engine::Node* bean = beanPool.take();
    bean->moveLast();
    bean->setWorldPosition(start);
    bean->setActive(true);
    tween::value(*bean, 0, 1, kFlightSeconds,
                 [=](float share) { bean->setWorldPosition(flightPoint(start, end, share)); })
        .ease(engine::Ease::InOutSine)
        .ownedBy(*this)
        .onComplete([this, bean] {
            // The node is switched off before it goes back, and switched on again after it is
            // taken, so pooled coupons stay out of sight.
            bean->setActive(false);
            beanPool.giveBack(bean);
            ++collectedBeansToShow;
            AnimateTaking();
        });
}

// The label changes after the pulse, 0.2 seconds in all. It reads the count at that moment, so
// landings close together show the latest total.
void QuilloBonusRoomBeanCounter::AnimateTaking() {
    constexpr float kPulseScale = 1.1f;
    constexpr float kPulseSeconds = 0.1f;
    tween::sequence(*this)
        .append(tween::scale(node(), kPulseScale, kPulseSeconds))
        .append(tween::scale(node(), 1, kPulseSeconds))
        .onComplete([this] { UpdateAmountView(); });
}

void QuilloBonusRoomBeanCounter::UpdateAmountView() {
    const bool shown = collectedBeansToShow > 0;
    VoskUtil::ChangeText(amountView, shown ? std::to_string(collectedBeansToShow) : "");
    if (amountTray) amountTray->setActive(shown);
}

}  // namespace quillo
