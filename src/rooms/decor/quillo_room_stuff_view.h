#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "rooms/model/room_inventory.h"

namespace quillo {

class QuilloRoomStuffSelectorView;
class QuilloStuffPriceLabel;

/// One decor item in a room's layout: its shabby look, its variants, which are the children "Stuff-1" to "Stuff-3",
/// and its marker. Every part is optional.
class QuilloRoomStuffView final : public engine::Component {
public:
    static constexpr int VARIANT_COUNT = 3;

    /// Pictures of the variants, for the browser.
    struct Preview {
        std::array<engine::SpriteRef, VARIANT_COUNT> variants;
        void describe(engine::Fields& fields);
    };
    Preview preview;

    void describe(engine::Fields& fields) override;

    /// The item counts as bought unless `variant` is NO_VARIANT.
    void Initialize(const RoomStuff& stuff, int variant, bool nonStarStuff);

    /// Shows a variant, the first for an index out of range; or, if not `active`, the look before the purchase.
    void SetVariantActive(int index, bool active);
    int GetVariant() const { return activeVariantIndex; }

    bool GetPurchased() const { return stuffIsPurchased; }
    void SetPurchased(bool value) { stuffIsPurchased = value; }
    bool IsStarStuff() const { return isStarStuff; }

    /// Shows or hides the marker. Answers whether the item is on offer now, which a bought one never is.
    bool SetPurchaseEnabled(bool value);
    bool GetPurchaseEnabled() const { return purchaseIsEnabled && !stuffIsPurchased; }

    void SetSelectorActive(bool value);
    void setStuffSelectorView(QuilloRoomStuffSelectorView* selector);
    void setStuffDetailPosition(engine::Node* point) { stuffDetailPosition = point; }

    /// An empty tween unless the marker shows.
    engine::Tween HighlightSelector();
    Vec2 GetSelectorPosition() const;

    const std::string& GetName() const;
    int GetPrice() const { return roomStuff.price; }
    int GetStuffOrder() const { return roomStuff.purchaseOrder; }
    const std::string& GetDependentStuffName() const { return roomStuff.requiredStuff; }

    /// Fills the price tag in and places it. False for an item without a marker, which has no tag.
    bool UpdatePriceLabel(QuilloStuffPriceLabel& label, bool priceInBeans) const;

private:
    void onCreate() override;
    void playAppearsAnimation(const engine::Node& variant) const;

    engine::Handle<engine::Node> initialStuff;
    std::array<engine::Handle<engine::Node>, VARIANT_COUNT> variants;
    engine::Handle<QuilloRoomStuffSelectorView> stuffSelector;
    engine::Handle<engine::Node> stuffDetailPosition;

    RoomStuff roomStuff;
    bool stuffIsPurchased = false;
    bool purchaseIsEnabled = false;
    bool isStarStuff = false;
    int activeVariantIndex = 0;
};

}  // namespace quillo
