#pragma once

#include "board/mechanics/mechanic_spawnable_abstract.h"

namespace quillo {

/// Collects turtles or snails that have come to rest in the lowest cell of their column.
class MechanicSinker : public MechanicSpawnableAbstract {
public:
    MechanicSinker(Board& owner, ElementType elementType) : MechanicSpawnableAbstract(owner, elementType) {}

    void clear() override;

protected:
    bool isAtBottom(const IElement& sinker) const;
    /// Also stops the spawning for the rest of the turn.
    void collect(ElementAbstract& sinker);
};

/// Collects eggs at the bottom or in a nest, and full nests at the end of a turn in which an egg was collected.
class MechanicEggNest final : public MechanicSinker {
public:
    explicit MechanicEggNest(Board& owner) : MechanicSinker(owner, ElementType::EGG) {}

    IElement* CreateNest(int charge);
    void clear() override;

private:
    void onRelease() override;

    std::vector<Token> nestsToRemove;
};

}  // namespace quillo
