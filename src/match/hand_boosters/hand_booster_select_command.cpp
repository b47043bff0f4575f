/*
 * Decides what a tap on a hand booster leads to: nothing, the shop, picking it up or putting it
 * down. Both the offer and the stock are read from the level's copy rather than from the player.
 */
#include "match/hand_boosters/hand_booster_select_command.h"

#include "engine/inject/container.h"
#include "match/hand_boosters/hand_booster_assets.h"
#include "match/hand_boosters/hand_booster_selection.h"
#include "match/match_view_interface.h"
#include "match/tutorial/tutorial_data.h"

namespace quillo {

void HandBoosterSelectCommand::inject(engine::Injector& in) {
    MatchGameCommand::inject(in);
    in(handBoosterAssets);
    in(handBoosterSelection);
}

void HandBoosterSelectCommand::Execute(BoosterType handBoosterType) {
    if (!handBoosterAssets->Offers(handBoosterType)) return;
    if (const TutorialData* step = viewInterface->activeTutorialStep()) {
        // While a tutorial step is active, a tap on a booster it does not ask for is dropped, even
        // one that would have opened the shop.
        if (!step->asksForHandBooster(handBoosterType)) return;
        viewInterface->hideTutorial();
        viewInterface->showTutorial();
    }

    // Get gives null for a stock of 0, so an offered booster that has run out leads to the shop
    // and the selection stays as it was.
    if (!handBoosterAssets->Get(handBoosterType)) {
        viewInterface->showHandBoosterShop(handBoosterType);
    } else if (handBoosterSelection->Value() == handBoosterType) {
        handBoosterSelection->clear();
    } else {
        handBoosterSelection->SetValue(handBoosterType);
    }
}

}  // namespace quillo
