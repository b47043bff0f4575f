#pragma once

#include "board/elements/element_matchable_abstract.h"

namespace quillo {

/// A piece that takes another colour at the end of every turn, and shows which will be next.
class ElementColorChanging final : public ElementSimpleAbstract {
public:
    explicit ElementColorChanging(Board& owner) : ElementSimpleAbstract(owner, ElementType::COLOR_CHANGING) {}

    void onInstantiated() override;
    ElementData toElementData() const override;

    void retain() { isRetained = true; }
    /// Changes colour, if it was retained and is not busy.
    void release();

private:
    void resetColor();

    bool isRetained = false;
    ElementColor nextColor = ElementColor::NONE;
};

}  // namespace quillo
