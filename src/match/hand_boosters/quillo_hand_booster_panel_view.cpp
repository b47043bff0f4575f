/*
 * Builds a button for each hand booster from one template and passes later news to it by type. A
 * button enters the map when it is created, and news for a type without one is ignored.
 * gridEnabled is the state that a new button starts in.
 */
#include "match/hand_boosters/quillo_hand_booster_panel_view.h"

#include "engine/resources/fields.h"
#include "engine/ui/layout_group.h"
#include "match/hand_boosters/hand_booster_asset_view.h"

namespace quillo {

void QuilloHandBoosterPanelView::describe(engine::Fields& fields) {
    fields.required("itemTemplate", itemTemplate);
    // The subscript adds the entry to be filled. A std::map never moves its entries, so this
    // reference stays valid as the other sprites are added.
    fields.required("hummer", boosterSprites[BoosterType::HUMMER]);
    fields.required("brush", boosterSprites[BoosterType::BRUSH]);
    fields.required("bowl", boosterSprites[BoosterType::BOWL]);
}

void QuilloHandBoosterPanelView::onHandBoosterAssetCreated(BoosterType target, int amount) {
    auto* view = engine::instantiate(*itemTemplate, &node()).get<HandBoosterAssetView>();
    // An instance without the expected view is not entered in the map, so the loops below can use
    // each entry without a check.
    if (!view) return;
    handBoosterAssetMap[target] = view;
    view->init(target, boosterSprites[target], amount, gridEnabled);
    // A tutorial may ask where the button is before this frame ends.
    engine::updateLayouts();
}

void QuilloHandBoosterPanelView::onHandBoosterAssetAmountChanged(BoosterType target, int amount) {
    if (HandBoosterAssetView* view = item(target)) view->UpdateAmount(amount);
}

void QuilloHandBoosterPanelView::onHandBoosterSelected(BoosterType target, bool selected) {
    if (HandBoosterAssetView* view = item(target)) view->setSelected(selected);
}

void QuilloHandBoosterPanelView::onGridEnabled(bool value) {
    gridEnabled = value;
    for (const auto& [type, view] : handBoosterAssetMap) view->setInteractable(value);
}

void QuilloHandBoosterPanelView::SetEnabledOnly(BoosterType target) {
    // The limit lasts until onGridEnabled sets all the buttons alike again. If the target has no
    // button, every one ends up disabled.
    gridEnabled = true;
    for (const auto& [type, view] : handBoosterAssetMap) view->setInteractable(type == target);
}

HandBoosterAssetView* QuilloHandBoosterPanelView::item(BoosterType type) const {
    // Looks the type up without the subscript, which would add an empty handle for a type that has
    // no button.
    const auto found = handBoosterAssetMap.find(type);
    return found == handBoosterAssetMap.end() ? nullptr : found->second.get();
}

}  // namespace quillo
