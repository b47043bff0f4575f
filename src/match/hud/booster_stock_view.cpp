/*
 * Keeps a booster button's badge in step with the player's stock. onCreate attaches the view to
 * two subjects, the stock and the purchases, and Update tells them apart by comparing pointers.
 * News of another booster type is ignored; matching news reaches the subclass through a hook. Both
 * UpdateAmount and setChosen end in the same choice of badge.
 */
#include "match/hud/booster_stock_view.h"

#include "core/player/player_subjects.h"
#include "core/util/vosk_util.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/ui/label.h"
#include "match/room_ports.h"

namespace quillo {

void BoosterStockView::inject(engine::Injector& in) {
    in(playerBoosterAsset);
    in(popupBoosterPurchaseCongratsCommand);
}

void BoosterStockView::describe(engine::Fields& fields) {
    fields.required("textAmount", textAmount);
    fields.required("gAmount", gAmount);
    fields.required("gAdd", gAdd);
    fields.required("gChosen", gChosen);
}

void BoosterStockView::onCreate() {
    playerBoosterAsset->Attach(this);
    popupBoosterPurchaseCongratsCommand->purchases().Attach(this);
    // The amount is still 0 here, so an unlocked button shows the plus until UpdateAmount brings a
    // stock.
    setChosen(false);
}

void BoosterStockView::Update(ObservationSubjectInterface* theChangedSubject) {
    if (isLocked) return;
    if (theChangedSubject != playerBoosterAsset) {
        if (popupBoosterPurchaseCongratsCommand->GetBoosterType() == boosterType) onBought();
    } else if (playerBoosterAsset->GetBoosterType() == boosterType) {
        UpdateAmount(playerBoosterAsset->GetAmount());
        onStockChanged();
    }
}

void BoosterStockView::UpdateAmount(int newAmount) {
    amount = newAmount;
    VoskUtil::ChangeText(textAmount, amount);
    // Keeps the choice as it is but picks the badge again, as when the stock falls from 1 to 0 and
    // the count gives way to the plus.
    setChosen(chosen);
}

void BoosterStockView::setChosen(bool value) {
    chosen = value;
    gChosen->setActive(chosen);
    // The conditions here and below exclude each other, so the count and the plus never show
    // together, nor either of them beside the check mark.
    gAmount->setActive(!isLocked && !chosen && amount > 0);
    gAdd->setActive(!isLocked && !chosen && amount <= 0);
}

}  // namespace quillo
