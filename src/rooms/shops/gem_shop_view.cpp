/*
 * Opens the gem shop with the player's balance, fits it to its parent and unfolds its extra
 * products. The button for more gives way to the hidden tiles, and a routine then scrolls the
 * longer list to its end. Show covers the gem meters and Hide uncovers them, so the two belong
 * together.
 */
#include "rooms/shops/gem_shop_view.h"

#include <algorithm>

#include "core/player/player.h"
#include "core/util/vosk_util.h"
#include "engine/resources/fields.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"

namespace quillo {

namespace {

float screenAspect() {
    return engine::camera().screenSize.x / engine::camera().screenSize.y;
}

}  // namespace

void GemShopView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.required("txtAmount", txtAmount);
    fields.required("gShowMore", gShowMore);
    fields.required("gExtraItems", gExtraItems);
    fields.required("scrollRect", scrollRect);
    fields.handler("OnShowMoreButtonClicked", this, &GemShopView::OnShowMoreButtonClicked);
}

void GemShopView::ShowOnOpen(Player& player, const PopupArgument& /*argument*/, engine::Callback /*onShown*/) {
    Show(player.Gems());
}

// The shop shows the balance itself, where the meter would stand behind its close button.
void GemShopView::Show(int gemAmount) {
    VoskUtil::ChangeText(txtAmount, gemAmount);
    CoverGemMeters();
    Show();
}

void GemShopView::Hide(engine::Callback callback) {
    UncoverGemMeters();
    PopupView::Hide(std::move(callback));
}

void GemShopView::AdjustLayout() {
    // A shop of 2000 by 1000 in a parent of 1500 by 900 gives 0.75 and 0.9; the smaller ratio
    // keeps both sides inside.
    const Vec2 fit = node().parent()->size() / node().size();
    node().setLocalScale(std::min(fit.x, fit.y));
    node().setLocalPosition(Vec2(0));
}

void GemShopView::OnShowMoreButtonClicked() {
    VoskUtil::Hide(gShowMore);
    VoskUtil::Show(gExtraItems);
    engine::startRoutine(*this, ScrollToBottom());
}

engine::Routine GemShopView::ScrollToBottom() {
    constexpr float kScrollDuration = 0.2f;
    co_await engine::nextFrame();
    engine::updateLayouts();  // the list has grown
    engine::Node& content = scrollRect->content();
    // The height at which the lower edges meet: a viewport minimum of -800 and a content minimum
    // of -2000 give 1200.
    const float bottom = scrollRect->viewport().rect().min.y - content.rect().min.y;
    scrollRect->stopMovement();
    // The larger value wins, so the list never slides back: content already at 1300 stays there.
    tween::moveLocalY(content, std::max(bottom, content.localPosition().y), kScrollDuration);
}

void GemShopScale::onStart() {
    constexpr float itemAspect = 1.34f;
    constexpr float kShrinkBy = 0.2f;
    // The step is subtracted, not multiplied: a scale of 1 becomes 0.8, and 0.5 becomes 0.3. A
    // 1024 by 768 screen, at about 1.33, is within the limit.
    if (screenAspect() <= itemAspect) node().setLocalScale(node().localScale() - kShrinkBy);
}

void ShopButtonDoc::describe(engine::Fields& fields) {
    fields.field("yDoc", yDoc);
}

void ShopButtonDoc::onStart() {
    // The offset acts on x: with yDoc at 500, a node at x = 900 moves to 400. An aspect of exactly
    // 2 leaves it in place.
    if (screenAspect() < 2) node().setLocalPosition(node().localPosition() - Vec2(yDoc, 0));
}

}  // namespace quillo
