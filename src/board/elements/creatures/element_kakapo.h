#pragma once

#include "board/elements/element_matchable_abstract.h"

namespace quillo {

/// Climbs a cell at the end of each turn, and escapes at the top unless it is matched or blasted first.
class ElementButterfly final : public ElementColorableAbstract {
public:
    explicit ElementButterfly(Board& owner) : ElementColorableAbstract(owner, ElementType::BUTTERFLY) {}

    bool IsShuffling() const override { return false; }
};

/// Climbs a cell for each feather that is cleared, and is collected at the top.
class ElementKakapo final : public ElementAbstract {
public:
    static constexpr KakapoColor DEFAULT_COLOR = KakapoColor::MAGENTA;

    explicit ElementKakapo(Board& owner) : ElementAbstract(owner, ElementType::KAKAPO) {}

    bool IsShuffling() const override { return false; }
    void onInstantiated() override;
    GoalDescriptor goalDescriptor() const override { return {Type(), static_cast<int>(color)}; }
    ElementData toElementData() const override;

    KakapoColor GetColor() const { return color; }
    void SetColor(KakapoColor value) { color = value; }

private:
    bool onHit(const HitSender&) override { return false; }

    KakapoColor color = DEFAULT_COLOR;
};

/// A piece that lifts a kakapo when it is cleared.
class ElementKakapoFeather final : public ElementSimpleAbstract {
public:
    explicit ElementKakapoFeather(Board& owner) : ElementSimpleAbstract(owner, ElementType::KAKAPO_FEATHER) {}

    void clear(bool visible) override;
};

}  // namespace quillo
