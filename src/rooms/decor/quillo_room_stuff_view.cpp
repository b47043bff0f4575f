/*
 * Shows one decor item as its old look or as one of three variants, and decides whether its marker
 * is on offer. Initialize sets the whole state from the room's data; later calls switch the
 * variant, the offer or the marker. The bought flag outranks the offer flag, and the variant index
 * stays within the arrays, which callers rely on when they index by GetVariant. The price tag
 * takes its text from the stored room data and its place from the marker.
 */
#include "rooms/decor/quillo_room_stuff_view.h"

#include <algorithm>

#include "core/util/vosk_util.h"
#include "engine/resources/fields.h"
#include "rooms/decor/quillo_room_stuff_selector_view.h"
#include "rooms/decor/quillo_stuff_price_label.h"
#include "rooms/model/room_progress.h"

namespace quillo {

namespace {

/// The fabric of a room, which does not hop when it appears.
constexpr std::string_view listNonAnimatedStuff[] = {
    "Floor",    "floor",       "Floormat",    "Curtain",      "Wall",        "wall",   "WallLeft",   "wallbr",
    "Ceiling",  "ceiling",     "Windows",     "windows",      "Window",      "window", "WindowLeft", "BedHeadBoard",
    "BookCase", "CeilingLamp", "ceilinglamp", "Wood Wall",    "Brick Wall",  "Fence",  "Side Wall",  "Ceiling Lamp",
    "Door",     "Shower Wall", "woodfloor",   "WindowMiddle", "WindowRight", "walla",  "wallb",      "wallbl",
    "windowl",  "windowr",     "bg",          "door",         "wallm",       "walll",  "wallr",      "staircase",
};

constexpr Vec2 kTagAboveSelector{0, 2.3f};  // world units

}  // namespace

void QuilloRoomStuffView::Preview::describe(engine::Fields& fields) {
    fields.field("variant1", variants[0]);
    fields.field("variant2", variants[1]);
    fields.field("variant3", variants[2]);
}

void QuilloRoomStuffView::describe(engine::Fields& fields) {
    fields.field("initialStuff", initialStuff);
    fields.field("preview", preview);
    fields.field("stuffSelector", stuffSelector);
    fields.field("stuffDetailPosition", stuffDetailPosition);
}

void QuilloRoomStuffView::onCreate() {
    // The marker needs its item before it can answer a tap.
    if (stuffSelector) stuffSelector->Initialize(*this);
    variants = {node().find("Stuff-1"), node().find("Stuff-2"), node().find("Stuff-3")};
}

void QuilloRoomStuffView::Initialize(const RoomStuff& stuff, int variant, bool nonStarStuff) {
    roomStuff = stuff;
    stuffIsPurchased = variant != RoomProgress::NO_VARIANT;
    isStarStuff = !nonStarStuff;
    // An item not yet bought shows its initial look, and its marker stays hidden until
    // SetPurchaseEnabled(true) puts it on offer.
    SetVariantActive(variant, stuffIsPurchased);
    SetPurchaseEnabled(false);
    if (stuffSelector) stuffSelector->ShowAsStar(isStarStuff);
}

void QuilloRoomStuffView::SetVariantActive(int index, bool active) {
    // The index is brought into range even when no variant is to show: 2 stays 2, while -1 or 3
    // becomes 0.
    activeVariantIndex = index >= 0 && index < VARIANT_COUNT ? index : 0;
    for (int i = 0; const auto& variant : variants) {
        VoskUtil::SetActive(variant, active && i++ == activeVariantIndex);
        // Variants just switched off are skipped here, and so is the chosen one while a parent is
        // hidden, so nothing hops unseen.
        if (variant && variant->activeInHierarchy()) playAppearsAnimation(*variant);
    }
    VoskUtil::SetActive(initialStuff, !active);
}

void QuilloRoomStuffView::playAppearsAnimation(const engine::Node& variant) const {
    engine::Node* image = variant.find("Image");
    // The name tested is that of the item's node, not the variant's, and it must match whole and
    // in case, hence both "Floor" and "floor" in the list. An image already hopping is left alone,
    // so quick changes do not pile up tweens.
    if (!image || std::ranges::count(listNonAnimatedStuff, GetName()) > 0 || tween::isTweening(*image)) return;
    tween::punchPosition(*image, {0, 20}, 0.4f, 8).ease(engine::Ease::InOutBack);
}

bool QuilloRoomStuffView::SetPurchaseEnabled(bool value) {
    // SetPurchased leaves this flag as it is, which is why GetPurchaseEnabled tests for a purchase
    // again.
    purchaseIsEnabled = value && !stuffIsPurchased;
    VoskUtil::SetActive(stuffSelector, purchaseIsEnabled);
    return purchaseIsEnabled;
}

void QuilloRoomStuffView::setStuffSelectorView(QuilloRoomStuffSelectorView* selector) {
    // The marker is not told its item here. If onCreate has already run, the marker's own
    // Initialize must be called as well, or its taps do nothing.
    stuffSelector = selector;
}

void QuilloRoomStuffView::SetSelectorActive(bool value) {
    // Changes only what is seen; the offer flag keeps its value.
    VoskUtil::SetActive(stuffSelector, value);
}

engine::Tween QuilloRoomStuffView::HighlightSelector() {
    if (!stuffSelector || !stuffSelector->node().activeSelf()) return {};
    return tween::punchScale(stuffSelector->node(), Vec2(0.1f), 0.2f, 3).ease(engine::Ease::InBack);
}

Vec2 QuilloRoomStuffView::GetSelectorPosition() const {
    return stuffSelector ? stuffSelector->node().worldPosition() : Vec2(0);
}

const std::string& QuilloRoomStuffView::GetName() const {
    return node().name;
}

bool QuilloRoomStuffView::UpdatePriceLabel(QuilloStuffPriceLabel& label, bool priceInBeans) const {
    // Tested before anything is written, so a refused label is left untouched. It also keeps
    // GetSelectorPosition from falling back to the world origin below.
    if (!stuffSelector) return false;
    label.UpdateStuffName(roomStuff.localizationMsgId);
    label.UpdateStuffPrice(roomStuff.price, priceInBeans);
    // A set detail point wins. Otherwise a marker at (1, 4) puts the tag at (1, 6.3).
    label.node().setWorldPosition(stuffDetailPosition ? stuffDetailPosition->worldPosition()
                                                      : GetSelectorPosition() + kTagAboveSelector);
    label.highlightPosition = GetSelectorPosition();
    return true;
}

}  // namespace quillo
