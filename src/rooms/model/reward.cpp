/*
 * Ties the six amounts of a reward to their names in the data and adds those same amounts to a
 * player. payTo is const and records nothing about the payment, so a second call adds everything
 * again; paying once is up to the caller.
 */
#include "rooms/model/reward.h"

#include "core/player/player.h"
#include "engine/resources/fields.h"

namespace quillo {

void Reward::describe(engine::Fields& fields) {
    fields.field("gemAmount", gemAmount);
    fields.field("preboosterAmount", preboosterAmount);
    fields.field("hammerAmount", hammerAmount);
    fields.field("brushAmount", brushAmount);
    fields.field("PRE_LEVEL_SUPER_COLORSAmount", PRE_LEVEL_SUPER_COLORSAmount);
    fields.field("BOWLAmount", BOWLAmount);
}

void Reward::payTo(Player& player) const {
    player.AddGems(gemAmount);
    // The asset names differ from the field names here: preboosterAmount counts stripe bombs.
    player.AddBoosterAsset(BoosterType::PRE_LEVEL_STRIPE_BOMBS, preboosterAmount);
    player.AddBoosterAsset(BoosterType::HUMMER, hammerAmount);
    player.AddBoosterAsset(BoosterType::BRUSH, brushAmount);
    player.AddBoosterAsset(BoosterType::PRE_LEVEL_SUPER_COLORS, PRE_LEVEL_SUPER_COLORSAmount);
    player.AddBoosterAsset(BoosterType::BOWL, BOWLAmount);
}

}  // namespace quillo
