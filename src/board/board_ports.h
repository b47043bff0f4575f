#pragma once

#include <optional>

#include "board/cell.h"
#include "core/booster_type.h"

namespace quillo {

class Grid;
class IBoostable;
class IElement;

/// Settles the board after a change.
class CascadeInterface {
public:
    virtual ~CascadeInterface() = default;

    /// Asks for one pass, which must not run inside this call.
    virtual void Execute() = 0;
};

/// Replaces pieces by other elements, a batch at a time.
class ReplaceCommandInterface {
public:
    virtual ~ReplaceCommandInterface() = default;

    virtual void setReplacement(IElement* source, IElement* destination) = 0;
    virtual void Execute() = 0;
};

/// Sets a booster off. Bound under BoosterType::NONE, and under SUPER_COLOR for the super colour.
class BoosterCommandInterface {
public:
    virtual ~BoosterCommandInterface() = default;

    virtual void activate(IBoostable& booster, IElement* activator, std::optional<CellRC> rc) = 0;
};

/// The hand boosters that the player may use in this level.
class HandBoosterAssetsInterface {
public:
    virtual ~HandBoosterAssetsInterface() = default;

    virtual void setAsset(BoosterType type, int amount) = 0;
};

/// Puts bonus-room coupons on pieces and hears when they are collected.
class BeanCounterInterface {
public:
    virtual ~BeanCounterInterface() = default;

    /// The board has just been built.
    virtual void PushBeans(Grid& grid) = 0;
    /// The piece has just been spawned.
    virtual bool TryPushBean(IElement& element) = 0;
    /// A piece that carries a coupon has been cleared or replaced.
    virtual void CollectBean(IElement& element) = 0;
};

}  // namespace quillo
