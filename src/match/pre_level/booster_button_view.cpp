/*
 * Lets the player switch a booster on or off for the coming level. A press, a purchase and Lock
 * all change the choice through choose, which keeps the button's look and the player's list in
 * step.
 */
#include "match/pre_level/booster_button_view.h"

#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "core/util/vosk_util.h"
#include "engine/resources/fields.h"
#include "engine/ui/image.h"
#include "match/pre_level/pre_level_booster_enable_command.h"

namespace quillo {

void BoosterButtonView::inject(engine::Injector& in) {
    BoosterStockView::inject(in);
    in(preLevelBoosterEnableCommand);
    in(popupCommand);
}

void BoosterButtonView::describe(engine::Fields& fields) {
    BoosterStockView::describe(fields);
    fields.field("gLock", gLock);
    fields.handler("OnClick", this, &BoosterButtonView::OnClick);
}

// The button starts off, so a choice left over from an earlier popup must go: it would be spent unseen.
void BoosterButtonView::onCreate() {
    BoosterStockView::onCreate();
    choose(false);
}

void BoosterButtonView::OnClick() {
    // A chosen booster can be switched off even when the amount is 0; only an unchosen one without
    // stock leads to the shop.
    if (chosen || amount > 0) return choose(!chosen);
    popupCommand->Open(PopupType::PRE_BOOSTER_SHOP, {.booster = boosterType});
}

void BoosterButtonView::Lock() {
    isLocked = true;
    // The choice goes before the button stops taking touches, or the booster would stay on the
    // list with no button to remove it.
    choose(false);
    for (engine::Image* image : node().getAllInChildren<engine::Image>()) {
        image->setGrey(true);
        image->catchesTouches = false;
    }
    VoskUtil::Show(gLock);
}

void BoosterButtonView::choose(bool value) {
    setChosen(value);
    preLevelBoosterEnableCommand->Execute(boosterType, value);
}

}  // namespace quillo
