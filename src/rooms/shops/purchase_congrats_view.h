#pragma once

#include <string_view>
#include <vector>

#include "core/popups/popup_view.h"
#include "engine/render/sprite.h"
#include "rooms/shops/item_data.h"

namespace quillo {

namespace engine {
class Image;
}

class QuilloTextLocalization;

/// Shows what the player has just bought or won. Closing it lets the gem meter count up.
class PurchaseCongratsView final : public PopupView {
public:
    void describe(engine::Fields& fields) override;

    void ShowGemCongrats(const GemItemData& data);
    void ShowLifeCongrats(int lifeAmount);
    /// `type` is the sign-in day, from 1 to 7.
    void showSignInAdRewardedResult(int type);
    void showDayAResult();
    /// `strIcon` is "Gem", "Hummer" or "Super"; any other leaves the icon as it is.
    void ShowDidodureziRewardCongrats(std::string_view strIcon, std::string_view description);

    using PopupView::OnCancel;
    void OnCancel(engine::Callback callback) override;

    /// The rectangle for an icon of this size.
    static Vec2 iconBox(Vec2 spriteSize);

private:
    void onStart() override;
    void setNativeIcon(const engine::SpriteRef& sprite);
    void setBoxedIcon(const std::vector<engine::SpriteRef>& sprites, int index);

    engine::Handle<engine::Image> imgIcon;
    engine::Handle<QuilloTextLocalization> txtDescription;
    engine::SpriteRef sprLife;
    engine::SpriteRef sprGem;
    engine::SpriteRef sprInGameHummer;
    engine::SpriteRef sprInGameSuperColor;
    std::vector<engine::SpriteRef> shopImgs;  ///< by ItemTag
    std::vector<engine::SpriteRef> SignImgs;  ///< by day
};

/// Tells the player that the store has not made the purchase.
class PurchaseFailedView final : public PopupView {};

}  // namespace quillo
