#include <algorithm>

#include "board/element_kinds.h"
#include "board_view/elements/covers/element_retain_abstract_view.h"
#include "board_view/elements/spreaders/element_bubble_sponge_view.h"
#include "board_view/elements/spreaders/element_geyser_view.h"
#include "board_view/grid_view.h"
#include "core/quillo_const.h"

namespace quillo {
namespace {

constexpr float kLaunchScale = 0.35f;
// An offset in the spreader's local space, since it is added before toWorld is applied.
constexpr Vec2 kLaunchDrop{0, -12};
constexpr float kStraightSeconds = 0.5f;
constexpr float kArcSeconds = 1;
/// In world units, above the higher end.
constexpr float kArcHeight = 2;
constexpr float kSpiderSeconds = 0.5f;

engine::Tween straightFlight(engine::Node& flying, Vec2 end) {
    return tween::sequence(flying)
        .append(tween::move(flying, end, kStraightSeconds).ease(Ease::InSine))
        .join(tween::scale(flying, 1, kStraightSeconds).ease(Ease::OutBack));
}

// Height and width are tweened apart: x runs for the whole second while y rises for the first half
// and falls for the second. From height 1 to height 3 the top is 3 + 2 = 5.
engine::Tween arcFlight(engine::Node& flying, Vec2 end) {
    const float top = std::max(flying.worldPosition().y, end.y) + kArcHeight;
    return tween::sequence(flying)
        .append(tween::moveX(flying, end.x, kArcSeconds))
        .join(tween::scale(flying, 1, kArcSeconds).ease(Ease::OutBack))
        .join(tween::moveY(flying, top, kArcSeconds / 2).ease(Ease::OutSine))
        .insert(kArcSeconds / 2, tween::moveY(flying, end.y, kArcSeconds / 2).ease(Ease::InSine));
}

}  // namespace

void GridView::SpreadElements(Token originToken, std::span<const ElementData> spreadElements,
                              std::span<const Token> replaceElements, Callback replaceCallBack) {
    // Attached before the early return, so the callback also runs when the spreader has no view or
    // no copy could be made.
    const engine::Tween flights = tween::sequence(*this).onComplete(std::move(replaceCallBack));
    const ElementViewAbstract* spreader = expectView(originToken, "SpreadElements");
    if (!spreader) return;

    // A geyser's jet reaches the middle of its top edge.
    const bool isGeyser = spreader->elementType == ElementType::GEYSER;
    const Vec2 mouth = isGeyser ? QuilloConst::GRID_CELL_SIZE * Vec2(-0.5f, 0.5f) : Vec2(0);
    const Vec2 start = spreader->node().toWorld(mouth + kLaunchDrop);
    // The two lists are matched by index, and surplus entries in the longer one are ignored. A
    // pair is also skipped if its target has no view or the pool has no copy to give.
    for (std::size_t i = 0; i < std::min(spreadElements.size(), replaceElements.size()); ++i) {
        const auto end = GetElementPosition(replaceElements[i]);
        ElementViewAbstract* copy = end ? GetElementInstance(spreadElements[i].type, node()) : nullptr;
        if (!copy) continue;

        // Without a token: another spreader's callback may give the element its own view while this one still flies.
        ElementData look = spreadElements[i];
        look.token.invalidate();
        copy->init(look);
        copy->markLeaving();
        engine::Node& flying = copy->node();
        flying.setWorldPosition(start);
        flying.setLocalScale(kLaunchScale);
        // Hidden while a geyser's eruption delay runs; the callback below shows it as the flight
        // begins.
        flying.setOpacity(0);
        // Joined flights run side by side, so the outer sequence lasts as long as the longest one.
        flights.join(tween::sequence(*this)
                         .interval(isGeyser ? ElementGeyserView::kEruptionDelay : 0)
                         .callback([&flying] { flying.setOpacity(1); })
                         .append(isGeyser ? arcFlight(flying, *end) : straightFlight(flying, *end))
                         .callback([this, copy] { DeleteElement(copy); }));
    }
}

void GridView::SpreadBubble(Token spongeToken, const ElementData& bubble, CellHolder targetHolder) {
    // The cast yields null both for a missing view and for a piece that is no sponge. In either
    // case no bubble will fly, so its token is completed here.
    if (auto* sponge = dynamic_cast<ElementBubbleSpongeView*>(expectView(spongeToken, "SpreadBubble"))) {
        sponge->SpreadBubble(bubble, targetHolder);
    } else {
        SetElementActionComplete(bubble.token);
    }
}

// Returns false if either piece is not a plank or the first one has no spider to give; nothing is
// then animated or reported. True means that the spider's token is reported at the end of the
// leap.
bool GridView::SwapSpiderBetweenPlanks(Token spiderPlankToken, Token endPlankToken) {
    const auto plankOf = [this](Token token) {
        return dynamic_cast<ElementRetainAbstractView*>(expectView(token, "SwapSpiderBetweenPlanks"));
    };
    ElementRetainAbstractView* from = plankOf(spiderPlankToken);
    ElementRetainAbstractView* to = plankOf(endPlankToken);
    // The spider is released after both planks have been found, so it is not let go with nowhere
    // to land.
    ElementViewAbstract* spider = from && to ? from->ReleaseElement() : nullptr;
    if (!spider) return false;

    // The new plank holds it from the start, so that it is let go of even if that plank breaks during the leap.
    engine::Node& leaping = spider->node();
    const Vec2 start = leaping.worldPosition();
    to->RetainElement(*spider);
    // Being retained can move the spider to its new plank, so the old position is restored as the
    // start of the leap.
    leaping.setWorldPosition(start);
    // Raised for the leap so that other pieces do not cover it; the completion callback takes this
    // back.
    leaping.setSortingOrder(ElementSpecialView::kAboveTheBoard);
    tween::move(leaping, to->node().worldPosition(), kSpiderSeconds).ownedBy(*this).onComplete([this, spider] {
        spider->node().setSortingOrder(std::nullopt);
        SetElementActionComplete(spider->token);
    });
    return true;
}

}  // namespace quillo
