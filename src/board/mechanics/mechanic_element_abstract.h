#pragma once

#include <span>

#include "board/elements/element_abstract.h"
#include "board/mechanics/mechanic_interface.h"

namespace quillo {

/// The mechanic of one kind of element: it makes them, and lists them until they are deleted.
class MechanicElementAbstract : public MechanicAbstract {
public:
    ElementType elementType() const { return type; }
    std::span<ElementAbstract* const> Elements() const { return elements; }
    bool Contains(const ElementAbstract& element) const { return element.listedBy == this; }

    /// A listed element, not yet placed, at full charge and, if its kind has colours, in a random one.
    virtual ElementAbstract* createElement() { return createListed(type); }
    ElementAbstract* createElement(int charge);
    ElementAbstract* createElement(ElementColor color);

    /// Stops tracking the element. Deleting it does this too.
    void unlist(ElementAbstract& element);
    void reset() final;

    /// A plain piece drawn from the whole board, or null.
    IElement* findReplaceElement() const;

protected:
    /// Registers with the grid, which releases mechanics in the order in which they were made.
    MechanicElementAbstract(Board& owner, ElementType elementType);

    ElementAbstract* createListed(ElementType elementType);

    /// Calls `action` for each listed element, as its class. The action may unlist the element that it is given.
    template <typename Element = ElementAbstract, typename Action>
    void forEachListed(Action action) {
        for (std::size_t i = 0; i < elements.size();) {
            ElementAbstract* element = elements[i];
            action(*static_cast<Element*>(element));
            if (i < elements.size() && elements[i] == element) ++i;
        }
    }

    Board& board;

private:
    ElementType type;
    std::vector<ElementAbstract*> elements;
};

}  // namespace quillo
