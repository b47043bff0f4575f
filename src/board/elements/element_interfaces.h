#pragma once

#include <optional>

#include "board/cell.h"
#include "core/booster_type.h"
#include "core/element_color.h"

namespace quillo {

class IElement;

/// Something that goes off: a booster piece or a hand booster.
class IBoostable {
public:
    virtual ~IBoostable() = default;

    virtual BoosterType boosterType() const = 0;
    virtual void activate(IElement* activator, std::optional<CellRC> rc) = 0;
    /// The piece that this booster is; null for a hand booster.
    virtual IElement* asElement() { return nullptr; }
};

/// An element in one of the six piece colours.
class IElementColorable {
public:
    ElementColor Color() const { return color; }
    void SetColor(ElementColor value) { color = value; }

protected:
    ~IElementColorable() = default;

private:
    ElementColor color = ElementColor::NONE;
};

/// An element with a charge. For most kinds that is the number of hits it survives.
class IElementResistible {
public:
    virtual int MaxCharge() const = 0;
    virtual int GetCharge() const = 0;
    /// Sets the charge, held between 0 and the maximum, without telling the view.
    virtual void initCharge(int charge) = 0;

protected:
    ~IElementResistible() = default;
};

/// An element that takes part in matches.
class IElementMatchable {
public:
    virtual bool Matches(IElement& pattern) = 0;

protected:
    ~IElementMatchable() = default;
};

/// A cover that keeps another element, its protegee, off the board until it breaks.
class IElementCageable {
public:
    IElement* getProtegee() const { return protegee; }
    void setProtegee(IElement* element) { protegee = element; }

protected:
    ~IElementCageable() = default;

private:
    IElement* protegee = nullptr;
};

}  // namespace quillo
