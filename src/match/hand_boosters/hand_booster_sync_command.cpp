/*
 * Overwrites the level's count with the player's current one instead of adding to it, so running
 * it twice gives the same result.
 */
#include "match/hand_boosters/hand_booster_sync_command.h"

#include "core/player/player.h"
#include "engine/inject/container.h"
#include "match/hand_boosters/hand_booster_assets.h"

namespace quillo {

void HandBoosterSyncCommand::inject(engine::Injector& in) {
    MatchGameCommand::inject(in);
    in(handBoosterAssets);
}

void HandBoosterSyncCommand::Execute(BoosterType handBoosterType) {
    // setAsset adds an entry for a type that has none, which would make the level offer a booster
    // it did not have.
    if (handBoosterAssets->Offers(handBoosterType)) {
        handBoosterAssets->setAsset(handBoosterType, player->GetBoosterAsset(handBoosterType));
    }
}

}  // namespace quillo
