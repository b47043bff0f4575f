/*
 * Shows one offer of boosters for gems and hands it to the purchase command when it is selected.
 * The setters store each number as well as showing it, so the purchase uses the values that were
 * last set.
 */
#include "rooms/shops/booster_item_view.h"

#include "core/util/vosk_util.h"
#include "engine/base/log.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/ui/label.h"
#include "rooms/shops/purchase_commands.h"

namespace quillo {

void BoosterItemView::inject(engine::Injector& injector) {
    injector(boosterPurchaseCommand);
}

void BoosterItemView::describe(engine::Fields& fields) {
    fields.required("txtBoosterAmount", txtBoosterAmount);
    fields.required("txtGemAmount", txtGemAmount);
    fields.field("amount", amount);
    fields.field("gemAmount", gemAmount);
    fields.handler("OnItemSelected", this, &BoosterItemView::OnItemSelected);
}

// Loading the fields fills the numbers but not the labels, so both setters run once with the
// values held by then.
void BoosterItemView::onStart() {
    SetAmount(amount);
    SetGemAmount(gemAmount);
    engine::log::debug("[BoosterItemView] {}", toString(boosterType));
}

void BoosterItemView::SetAmount(int value) {
    amount = value;
    txtBoosterAmount->setText("x " + std::to_string(amount));
}

void BoosterItemView::SetGemAmount(int value) {
    gemAmount = value;
    VoskUtil::ChangeText(txtGemAmount, gemAmount);
}

void BoosterItemView::OnItemSelected() {
    boosterPurchaseCommand->Execute({boosterType, amount, gemAmount});
}

}  // namespace quillo
