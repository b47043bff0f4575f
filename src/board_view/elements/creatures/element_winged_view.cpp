/*
 * Flies a creature off in four legs of half a second each while one animation loops. The view is
 * raised above the board for the flight and lowered at its end, or earlier if the shroud shows.
 * The caller's callback runs last, and reporting and deletion are left to the caller.
 */
#include "board_view/elements/creatures/element_winged_view.h"

#include "core/popups/quillo_shroud_view.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace quillo {
namespace {

// Of the screen's height.
constexpr float kSway = 0.15f;
constexpr float kRise = 0.2f;
constexpr float kLegSeconds = 0.5f;

struct Leg {
    Vec2 share;
    Ease easeX;
    Ease easeY;
};
// The x shares add up to 0 and the y shares to 1.2, so the flight ends straight above its start,
// 1.2 * 0.2 = 0.24 canvas heights up. Each pair of x eases slows the creature where the sway
// turns.
constexpr Leg kLegs[] = {
    {{0.5f, 0.25f}, Ease::InSine, Ease::OutSine},
    {{0.5f, 0.25f}, Ease::OutSine, Ease::InSine},
    {{-0.5f, 0.35f}, Ease::InSine, Ease::OutSine},
    {{-0.5f, 0.35f}, Ease::OutSine, Ease::InSine},
};

}  // namespace

void ElementWingedView::flyOff(std::string_view animation, engine::Callback then) {
    loop(animation);
    node().setSortingOrder(kAboveTheBoard);
    Vec2 point = node().localPosition();
    // The first sway goes to the left from a local x of 0 or more, otherwise to the right.
    const Vec2 reach = Vec2(point.x >= 0 ? -kSway : kSway, kRise) * engine::kCanvasHeight;
    const auto flight = tween::sequence(tenancy());
    for (const Leg& leg : kLegs) {
        point += reach * leg.share;
        flight.append(tween::moveLocalX(node(), point.x, kLegSeconds).ease(leg.easeX))
            .join(tween::moveLocalY(node(), point.y, kLegSeconds).ease(leg.easeY));
    }
    flight
        .onUpdate([this] {
            // The flight can outlast the level, and must not cross the popup that ends it.
            const auto& shroud = QuilloShroudView::instance;
            if (shroud && shroud->GetVisible()) node().setSortingOrder(std::nullopt);
        })
        .onComplete([this, then = std::move(then)] {
            node().setSortingOrder(std::nullopt);
            then();
        });
}

}  // namespace quillo
