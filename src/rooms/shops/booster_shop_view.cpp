/*
 * Offers one kind of booster in three amounts. ShowOnOpen stores the kind from the popup's
 * argument, and Show reads it back to pick the row of kKinds that fills the tiles. The kind lives
 * outside the view, so a call of Show alone uses the last one stored.
 */
#include "rooms/shops/booster_shop_view.h"

#include <fmt/format.h>

#include "core/localization/quillo_localization.h"
#include "engine/base/run.h"
#include "engine/resources/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rooms/shops/booster_item_view.h"

namespace quillo {

namespace {

// Show indexes this by tile, so it needs an entry for each tile.
constexpr int kAmounts[] = {3, 5, 10};

// Each price belongs to the amount at the same index: five of HUMMER cost 75. Rows also pair with
// sprites by index, and the loops end at sprites.size(), so a further row needs a larger array to
// be found.
constexpr struct {
    BoosterType type;
    const char* description;
    const char* spriteField;
    int prices[std::size(kAmounts)];
} kKinds[] = {
    {BoosterType::HUMMER, "Zira pounces to\nremove a single piece!", "sprInGameHummer", {50, 75, 135}},
    {BoosterType::BRUSH, "Horizontal stripe to\nremove a whole line!", "sprInGameStripeHorizontal", {95, 115, 215}},
    {BoosterType::BOWL, "Super color to\nremove a kind of color!", "sprInGameSuperColor", {150, 280, 535}},
};

struct ShownBooster {
    BoosterType type = BoosterType::NONE;
};

}  // namespace

BoosterType& BoosterShopView::boosterType() {
    return engine::perRun<ShownBooster>().type;
}

void BoosterShopView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.required("txtDescription", txtDescription);
    for (std::size_t i = 0; i < sprites.size(); ++i) fields.required(kKinds[i].spriteField, sprites[i]);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Field names count from 1: the first tile reads imgIcon1 and boosterItemView1.
        fields.required(fmt::format("imgIcon{}", i + 1), tiles[i].imgIcon);
        fields.required(fmt::format("boosterItemView{}", i + 1), tiles[i].boosterItemView);
    }
}

void BoosterShopView::ShowOnOpen(Player& /*player*/, const PopupArgument& argument, engine::Callback onShown) {
    boosterType() = argument.booster;
    Show(std::move(onShown));
}

void BoosterShopView::Show(engine::Callback callback) {
    SetGemMeterVisible(true);
    for (std::size_t kind = 0; kind < sprites.size(); ++kind) {
        // A kind without a row, such as NONE, matches nothing: the tiles keep what they had, and
        // the popup still opens.
        if (kKinds[kind].type != boosterType()) continue;
        txtDescription->setText(QuilloLocalization::GetString(kKinds[kind].description));
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            tiles[i].imgIcon->setSprite(sprites[kind]);
            tiles[i].imgIcon->fitToSprite();
            tiles[i].boosterItemView->SetBoosterType(boosterType());
            tiles[i].boosterItemView->SetAmount(kAmounts[i]);
            tiles[i].boosterItemView->SetGemAmount(kKinds[kind].prices[i]);
        }
    }
    PopupView::Show(std::move(callback));
}

void BoosterShopView::Hide(engine::Callback callback) {
    SetGemMeterVisible(false);
    PopupView::Hide(std::move(callback));
}

}  // namespace quillo
