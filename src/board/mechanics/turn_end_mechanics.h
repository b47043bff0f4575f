#pragma once

#include "board/mechanics/mechanic_spawnable_abstract.h"

namespace quillo {

class ElementSpiderPlank;

/// Has the colour-changing pieces that began the turn on the board change at its end. It spawns throughout.
class MechanicColorChanging final : public MechanicSpawnableAbstract {
public:
    explicit MechanicColorChanging(Board& owner) : MechanicSpawnableAbstract(owner, ElementType::COLOR_CHANGING) {}

private:
    bool isSpawningEnabled() const override { return true; }
    bool onRetain() override;
    void onRelease() override;
};

/// Has the flowers that a turn left alone grow back.
class MechanicChargingFlower final : public MechanicElementAbstract {
public:
    explicit MechanicChargingFlower(Board& owner)
        : MechanicElementAbstract(owner, ElementType::BLOCKER_CHARGING_FLOWER) {}

private:
    bool onRetain() override;
    void onRelease() override;
};

/// Has the lit lanterns that a turn left alone go dark. It spawns throughout.
class MechanicPaperLanternLamp final : public MechanicSpawnableAbstract {
public:
    explicit MechanicPaperLanternLamp(Board& owner)
        : MechanicSpawnableAbstract(owner, ElementType::PAPER_LANTERN_LAMP) {}

private:
    bool isSpawningEnabled() const override { return true; }
    bool onRetain() override;
    void onRelease() override;
};

/// Collects the torches once all of them burn.
class MechanicTorch final : public MechanicElementAbstract {
public:
    explicit MechanicTorch(Board& owner) : MechanicElementAbstract(owner, ElementType::TORCH) {}

    bool CheckAllTorchesAreBurning() const;
    bool isClearingEnabled() const { return torchClearingIsEnabled; }

private:
    void onRelease() override;

    bool torchClearingIsEnabled = false;
};

/// Collects the calendars that lie uncovered.
class MechanicCalendar final : public MechanicElementAbstract {
public:
    explicit MechanicCalendar(Board& owner) : MechanicElementAbstract(owner, ElementType::CALENDAR) {}

private:
    void onRelease() override;
};

/// Lets each spider try to hop.
class MechanicSpider final : public MechanicElementAbstract {
public:
    explicit MechanicSpider(Board& owner) : MechanicElementAbstract(owner, ElementType::SPIDER) {}

    /// A plank, which is not listed.
    ElementSpiderPlank* CreateSpiderPlank(int charge);
    /// A plank without a spider beside the holder, drawn with a leaning to the strongest, or null.
    ElementSpiderPlank* FindPlankNextToCell(CellHolder holder) const;

private:
    void onRelease() override;
};

}  // namespace quillo
