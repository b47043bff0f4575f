/*
 * Turns taps and stock news on one hand booster's button into commands. A tap or a purchase goes
 * to the select command, and a change of stock to the sync command. Neither path recolours the
 * button here: the highlight changes when setSelected is called. init has to come first, because
 * it sets the type that the commands receive and that the base class filters its news by.
 */
#include "match/hand_boosters/hand_booster_asset_view.h"

#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "match/hand_boosters/hand_booster_select_command.h"
#include "match/hand_boosters/hand_booster_sync_command.h"

namespace quillo {

void HandBoosterAssetView::inject(engine::Injector& in) {
    BoosterStockView::inject(in);
    in(handBoosterSelectCommand);
    in(handBoosterSyncCommand);
}

void HandBoosterAssetView::describe(engine::Fields& fields) {
    BoosterStockView::describe(fields);
    fields.required("icon", icon);
    fields.required("background", background);
    fields.required("button", button);
    fields.field("DefaultColor", DefaultColor);
    fields.field("SelectionColor", SelectionColor);
    fields.handler("OnSelect", this, &HandBoosterAssetView::OnSelect);
}

void HandBoosterAssetView::init(BoosterType type, const engine::SpriteRef& sprite, int boostersAmount,
                                bool boosterEnabled) {
    boosterType = type;
    node().name = toString(type);
    icon->setSprite(sprite);
    setInteractable(boosterEnabled);
    // This picks a badge from the old amount, and UpdateAmount then stores the new one and picks
    // again: 3 boosters end with the count showing, 0 with the plus.
    setSelected(false);
    UpdateAmount(boostersAmount);
}

void HandBoosterAssetView::setInteractable(bool value) {
    button->interactable = value;
}

void HandBoosterAssetView::setSelected(bool selected) {
    background->setColor(selected ? SelectionColor : DefaultColor);
    setChosen(selected);
}

void HandBoosterAssetView::OnSelect() {
    // Checked here as well because onBought calls this method directly, without going through the
    // button.
    if (button->interactable) handBoosterSelectCommand->Execute(boosterType);
}

void HandBoosterAssetView::onStockChanged() {
    handBoosterSyncCommand->Execute(boosterType);
}

void HandBoosterAssetView::onBought() {
    // Selecting is a toggle, so doing it for a booster already chosen would put it down.
    if (!chosen) OnSelect();
}

}  // namespace quillo
