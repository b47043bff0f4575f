#pragma once

#include "board/mechanics/mechanic_spawnable_abstract.h"

namespace quillo {

/// Spawns feathers, lifts a kakapo for each that is cleared, and collects the kakapos that reach the top.
class MechanicKakapoFeather final : public MechanicSpawnableAbstract {
public:
    explicit MechanicKakapoFeather(Board& owner) : MechanicSpawnableAbstract(owner, ElementType::KAKAPO_FEATHER) {}

    IElement* CreateKakapo(KakapoColor color);
    /// Lifts a random kakapo and gives it; null when none has a cell above it. The cascade's next pass plays the
    /// routes.
    IElement* FindKakapo();
    void clear() override;

private:
    /// Whether it has come to rest in its column's top cell.
    bool CheckKakapoOnQuit(const IElement& kakapo) const;

    std::vector<Token> kakapoGroup;
};

}  // namespace quillo
