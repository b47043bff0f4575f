/*
 * Fills one popup for several kinds of purchase and reward, then shows it. Each entry method sets
 * the icon, some also the text, and calls Show last. Icons either keep their sprite's own size or
 * are set into a box of at most 180 by 180.
 */
#include "rooms/shops/purchase_congrats_view.h"

#include "core/audio/audio_manager.h"
#include "core/localization/quillo_text_localization.h"
#include "engine/base/log.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace quillo {

void PurchaseCongratsView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.required("imgIcon", imgIcon);
    fields.required("txtDescription", txtDescription);
    fields.required("sprLife", sprLife);
    fields.required("sprGem", sprGem);
    fields.required("sprInGameHummer", sprInGameHummer);
    fields.required("sprInGameSuperColor", sprInGameSuperColor);
    fields.required("shopImgs", shopImgs);
    fields.required("SignImgs", SignImgs);
}

void PurchaseCongratsView::onStart() {
    AudioManager::Play(SFX::Type::REWARD);
}

void PurchaseCongratsView::OnCancel(engine::Callback callback) {
    // The gem meter's waiting animation is started before the popup hides.
    GemMeterExecutePendingAnimationIfAny();
    Hide(std::move(callback));
}

void PurchaseCongratsView::ShowGemCongrats(const GemItemData& data) {
    txtDescription->SetText(data.boosters.empty() ? "You bought {0} Gems!" : "You bought {0} Gems and Boosters!",
                            data.amount);
    engine::log::debug("[PurchaseCongratsView] {}", toString(data.itemtag));
    // The numeric value of the tag is the index, so the order of shopImgs must follow ItemTag.
    setBoxedIcon(shopImgs, static_cast<int>(data.itemtag));
    Show();
}

void PurchaseCongratsView::ShowLifeCongrats(int lifeAmount) {
    txtDescription->SetText("You bought {0} Hearts!", lifeAmount);
    setNativeIcon(sprLife);
    Show();
}

void PurchaseCongratsView::showSignInAdRewardedResult(int type) {
    // Days count from 1 and the list from 0: day 7 uses SignImgs[6].
    setBoxedIcon(SignImgs, type - 1);
    Show();
}

void PurchaseCongratsView::showDayAResult() {
    setNativeIcon(sprGem);
    imgIcon->node().setLocalScale(1);
    Show();
}

void PurchaseCongratsView::ShowDidodureziRewardCongrats(std::string_view strIcon, std::string_view description) {
    if (strIcon == "Gem") setNativeIcon(sprGem);
    if (strIcon == "Hummer") setNativeIcon(sprInGameHummer);
    if (strIcon == "Super") setNativeIcon(sprInGameSuperColor);
    txtDescription->SetText(description);
    Show();
}

void PurchaseCongratsView::setNativeIcon(const engine::SpriteRef& sprite) {
    imgIcon->setSprite(sprite);
    imgIcon->fitToSprite();
}

void PurchaseCongratsView::setBoxedIcon(const std::vector<engine::SpriteRef>& sprites, int index) {
    // A bad index or an empty sprite leaves the current icon and its size alone, and the popup
    // still opens.
    if (index < 0 || index >= std::ssize(sprites) || !sprites[index]) return;
    imgIcon->setSprite(sprites[index]);
    imgIcon->node().setSize(iconBox(sprites[index]->size));
}

Vec2 PurchaseCongratsView::iconBox(Vec2 spriteSize) {
    constexpr float kSide = 180;
    // Width is limited first, then height. A 360 by 180 sprite becomes 180 by 90; a 360 by 720 one
    // first gets height 360, which then gives 90 by 180.
    const float height = spriteSize.x > kSide ? spriteSize.y * kSide / spriteSize.x : spriteSize.y;
    return height <= kSide ? Vec2(kSide, height) : Vec2(kSide * kSide / height, kSide);
}

}  // namespace quillo
