/*
 * Fills a tray with six nodes and empties it one by one. They are shuffled once in init, and
 * takeFruit then takes from the back, which makes the order random. A throw takes one at once,
 * while a change schedules a check that drops whatever the throw has not taken.
 */
#include "board_view/elements/containers/element_fruit_plate_view.h"

#include "board_view/grid_view.h"
#include "engine/base/random.h"
#include "engine/resources/fields.h"
#include "engine/tween/tween.h"
#include "match/hud/goal_abstract_view.h"

namespace quillo {
namespace {

constexpr Vec2 kFruitPositions[] = {{0, 50}, {-65, 50}, {65, 50}, {0, -40}, {-65, -40}, {65, -40}};
constexpr float kShake[] = {-2, 2, -2, 0};
constexpr float kShakeStepSeconds = 0.06f;
constexpr float kDropSeconds = 0.25f;

}  // namespace

void ElementFruitPlateView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.required("fruit", fruit);
    fields.field("content", content);
    fields.required("backdrop", backdrop);
}

void ElementFruitPlateView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    for (engine::Node* left : fruitList) left->destroy();
    fruitList.clear();
    // A shake that was cut short may have left the backdrop off centre.
    backdrop->setLocalPosition(Vec2(0));
    if (!content) return;
    for (const Vec2 position : kFruitPositions) {
        fruitList.emplace_back(&engine::instantiate(*fruit, content))->setLocalPosition(position);
    }
    engine::presentationRandom().shuffle(fruitList);
}

// The charge is one less than the number of pots that stay. With six pots and a change to 4, five
// stay: if a throw has already taken one, nothing drops, otherwise one shrinks away.
void ElementFruitPlateView::onChanged(const ElementData& data) {
    // A throw follows in this same frame if the level asks for flower pots.
    schedule(0, [this, left = data.charge + 1] { dropFruitsBeyond(left); });
    ElementSpecialView::onChanged(data);
}

void ElementFruitPlateView::startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) {
    shake();
    if (!fruitList.empty()) {
        throwItem(takeFruit(), &goalView, goalData, BezierType::CUBIC);
        if (fruitList.empty()) gridView->DeleteElement(this);
    }
    report();
}

engine::Node& ElementFruitPlateView::takeFruit() {
    engine::Node& taken = *fruitList.back();
    fruitList.pop_back();
    return taken;
}

// Does nothing if no more than count are left, so it can follow a throw without taking a second
// pot.
void ElementFruitPlateView::dropFruitsBeyond(int count) {
    while (std::ssize(fruitList) > count) {
        shake();
        engine::Node& dropped = takeFruit();
        tween::scale(dropped, 0, kDropSeconds).ease(Ease::InBack).onComplete([&dropped] { dropped.destroy(); });
    }
}

// Four steps of 0.06 seconds, 0.24 in all; the last returns the backdrop to 0.
void ElementFruitPlateView::shake() {
    const auto sequence = tween::sequence(tenancy());
    for (const float x : kShake) sequence.append(tween::moveLocalX(*backdrop, x, kShakeStepSeconds));
}

}  // namespace quillo
