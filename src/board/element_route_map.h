#pragma once

#include <memory>

#include "board/elements/element.h"

namespace quillo {

/// The routes of elements that the rules have moved and the board view has yet to animate, oldest first.
///
/// Clearing or deleting an element drops its route, so every record names a living element.
class ElementRouteMap {
public:
    struct ElementRouteData {
        IElement* element = nullptr;
        RouteList route;  ///< Starts after the element's old cell, or, for a new element, where its view appears.
    };

    int Count() const { return static_cast<int>(end - first); }
    bool Contains(const IElement* element) const { return indexOf(element) >= 0; }

    /// Throws std::out_of_range for an index beyond the count.
    ElementRouteData& getElementRoute(int index);
    /// The element's record, which is made if it has none.
    ElementRouteData& getElementRoute(IElement* element);

    void addRoutePoint(IElement* element, CellHolder point) { getElementRoute(element).route.push_back(point); }
    void addRoutePoint(IElement* element) { addRoutePoint(element, element->Holder()); }

    /// Takes out the oldest record, or gives null. The record is reused for the next route that is made, so a view that
    /// waits copies the route and keeps the element's token.
    ElementRouteData* PopElementRoute();
    bool RemoveElementRoute(const IElement* element);
    void RemoveElementRouteAt(int index);
    void Clear() { first = end = 0; }

private:
    int indexOf(const IElement* element) const;

    std::vector<std::unique_ptr<ElementRouteData>> records;  ///< Those from `first` up to `end` are in use.
    std::size_t first = 0;
    std::size_t end = 0;
};

}  // namespace quillo
