#pragma once

#include <map>

#include "board/board_ports.h"
#include "core/player/player_asset.h"

namespace quillo {

/// The level's copy of the player's stock of one hand booster.
class HandBoosterAsset final : public IPlayerAsset {
public:
    int Amount() const override { return count; }
    void setAmount(int amount) { count = amount; }
    void increase(int amount) override { count += amount; }
    void decrease(int amount) override { count -= amount; }

private:
    int count = 0;
};

/// The hand boosters that this level offers, whether or not the player has any.
class HandBoosterAssets final : public HandBoosterAssetsInterface {
public:
    void setAsset(BoosterType type, int amount) override { assets[type].setAmount(amount); }

    bool Offers(BoosterType type) const { return assets.contains(type); }
    /// Null unless there is one to use.
    HandBoosterAsset* Get(BoosterType type) {
        const auto found = assets.find(type);
        return found != assets.end() && found->second.Amount() > 0 ? &found->second : nullptr;
    }
    const std::map<BoosterType, HandBoosterAsset>& All() const { return assets; }

private:
    std::map<BoosterType, HandBoosterAsset> assets;
};

}  // namespace quillo
