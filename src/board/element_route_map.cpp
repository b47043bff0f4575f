/*
 * Keeps a queue of routes in a vector, where popping advances first and adding advances end, so
 * records outside that window are spares to be filled again.
 */
#include "board/element_route_map.h"

#include <algorithm>
#include <stdexcept>

namespace quillo {

int ElementRouteMap::indexOf(const IElement* element) const {
    // The element that moves on is most often the one that moved last.
    for (std::size_t i = end; i-- > first;) {
        if (records[i]->element == element) return static_cast<int>(i - first);
    }
    return -1;
}

ElementRouteMap::ElementRouteData& ElementRouteMap::getElementRoute(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("no such element route");
    return *records[first + index];
}

ElementRouteMap::ElementRouteData& ElementRouteMap::getElementRoute(IElement* element) {
    if (const int index = indexOf(element); index >= 0) return *records[first + index];

    // An emptied queue starts over at the first slot, so that spares are reused before the vector
    // grows.
    if (first == end) Clear();
    if (end == records.size()) records.push_back(std::make_unique<ElementRouteData>());
    ElementRouteData& record = *records[end++];
    record.element = element;
    record.route.clear();
    return record;
}

ElementRouteMap::ElementRouteData* ElementRouteMap::PopElementRoute() {
    return first == end ? nullptr : records[first++].get();
}

bool ElementRouteMap::RemoveElementRoute(const IElement* element) {
    const int index = indexOf(element);
    // An index of -1, for an element without a route, is ignored there.
    RemoveElementRouteAt(index);
    return index >= 0;
}

void ElementRouteMap::RemoveElementRouteAt(int index) {
    if (index < 0 || index >= Count()) return;
    const auto record = records.begin() + static_cast<std::ptrdiff_t>(first) + index;
    // Moves the removed record just past the new end as a spare and keeps the others in order: A,
    // B, C without B becomes A, C, with B behind them.
    std::rotate(record, record + 1, records.begin() + static_cast<std::ptrdiff_t>(end--));
}

}  // namespace quillo
