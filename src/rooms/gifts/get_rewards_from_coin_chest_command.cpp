/*
 * Draws three different slots, adds their contents to the player, saves once and returns the slot
 * indices. The gems are summed and added in one call, while boosters are added one by one.
 */
#include "rooms/gifts/get_rewards_from_coin_chest_command.h"

#include <algorithm>

#include "core/player/player.h"
#include "engine/base/random.h"
#include "engine/inject/container.h"
#include "online/server/database_manager.h"

namespace quillo {

namespace {

struct ChestSlot {
    int gems = 0;
    BoosterType booster = BoosterType::NONE;
};

// Execute returns indices into this table, so its order matters to callers. An empty slot pays
// nothing but still uses up a draw.
constexpr ChestSlot kSlots[] = {
    {.gems = 3},  {.booster = BoosterType::HUMMER},
    {.gems = 15}, {.booster = BoosterType::BRUSH},
    {.gems = 5},  {},
    {.gems = 7},  {},
    {.gems = 10}, {.booster = BoosterType::PRE_LEVEL_STRIPE_BOMBS},
};
constexpr std::size_t kSlotsPaid = 3;

}  // namespace

void GetRewardsFromCoinChestCommand::inject(engine::Injector& injector) {
    injector(player);
    injector(databaseManager);
}

std::vector<int> GetRewardsFromCoinChestCommand::Execute() {
    std::vector<int> drawn;
    while (drawn.size() < kSlotsPaid) {
        const int slot = engine::random().range(0, static_cast<int>(std::size(kSlots)));
        if (std::ranges::count(drawn, slot) == 0) drawn.push_back(slot);
    }

    // Drawing slots 2, 3 and 5 pays 15 gems, one BRUSH and nothing for the last.
    int gems = 0;
    for (const int slot : drawn) {
        gems += kSlots[slot].gems;
        if (kSlots[slot].booster != BoosterType::NONE) player->IncreaseBoosterAsset(kSlots[slot].booster, 1);
    }
    player->AddGems(gems);
    databaseManager->SaveSelfData();
    return drawn;
}

}  // namespace quillo
