#pragma once

#include "core/booster_type.h"

namespace quillo {

namespace engine {
class Injector;
}

class MatchViewInterface;

/// The hand booster that the player has picked up, if any. The panel is told of every change.
class HandBoosterSelection {
public:
    void inject(engine::Injector& in);

    BoosterType Value() const { return handBoosterType; }
    void SetValue(BoosterType type);
    bool IsEmpty() const { return handBoosterType == BoosterType::NONE; }
    void clear() { SetValue(BoosterType::NONE); }

private:
    BoosterType handBoosterType = BoosterType::NONE;
    MatchViewInterface* viewInterface = nullptr;
};

}  // namespace quillo
