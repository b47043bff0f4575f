#pragma once

#include "board/mechanics/mechanic_spawnable_abstract.h"

namespace quillo {

class ElementEggNest;

/// Collects the sinkers that have come to rest in the lowest cell of their column.
class MechanicSinker : public MechanicSpawnableAbstract {
public:
    void clear() override;

protected:
    MechanicSinker(Board& owner, ElementType elementType) : MechanicSpawnableAbstract(owner, elementType) {}

    bool isAtBottom(const IElement& sinker) const;
    /// Also stops the spawning for the rest of the turn.
    void collect(ElementAbstract& sinker);
};

/// Spawns and collects turtles.
class MechanicSinkerTurtle final : public MechanicSinker {
public:
    explicit MechanicSinkerTurtle(Board& owner) : MechanicSinker(owner, ElementType::SINKER_TURTLE) {}
};

/// Collects snails.
class MechanicSinkerSnail final : public MechanicSinker {
public:
    explicit MechanicSinkerSnail(Board& owner) : MechanicSinker(owner, ElementType::SINKER_SNAIL) {}
};

/// Collects eggs at the bottom or in a nest, and full nests at the end of a turn in which an egg was collected.
class MechanicEggNest final : public MechanicSinker {
public:
    explicit MechanicEggNest(Board& owner) : MechanicSinker(owner, ElementType::EGG) {}

    IElement* CreateNest(int charge);
    void clear() override;

private:
    void onRelease() override;
    ElementEggNest* FindNestBelowEgg(const IElement& egg) const;
    /// Passes over a nest that is not full.
    void MarkNestToRemove(const ElementEggNest& nest);

    std::vector<Token> nestsToRemove;
};

}  // namespace quillo
