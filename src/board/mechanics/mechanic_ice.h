#pragma once

#include "board/mechanics/mechanic_element_abstract.h"

namespace quillo {

/// Freezes one plain piece beside ice or a generator at the end of every turn in which neither was hit.
class MechanicIce final : public MechanicElementAbstract {
public:
    explicit MechanicIce(Board& owner) : MechanicElementAbstract(owner, ElementType::ICE) {}

    IElement* createIce() { return createElement(); }
    IElement* createIceGenerator() { return createListed(ElementType::ICE_GENERATOR); }
    /// Holds the ice back for this turn.
    void RetainIce() { iceIsRetained = true; }

private:
    void onRelease() override;
    void spreadIce();
    IElement* findFreezingElement() const;

    bool iceIsRetained = false;
};

}  // namespace quillo
