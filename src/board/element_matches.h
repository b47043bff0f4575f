#pragma once

#include <algorithm>

#include "board/elements/element.h"

namespace quillo {

/// The size of the smallest match, and of the smallest that leaves a booster.
inline constexpr std::size_t MATCH_3 = 3;
inline constexpr std::size_t MATCH_FOUR = 4;

enum class MatchShape {
    NONE,
    VERTICAL,
    HORIZONTAL,
    SQUARE,  ///< A block of two by two, with any runs attached.
    TEE_SHAPE,
    L_SHAPE,
    MATCH_BOOSTER,  ///< A possible move of a booster with a neighbour.
};

/// The elements of one match, in the order found.
struct ElementMatches : ElementList {
    MatchShape Shape = MatchShape::NONE;

    bool Success() const { return !empty(); }
    bool Contains(const IElement* element) const { return std::ranges::find(*this, element) != end(); }
    void Clear() {
        clear();
        Shape = MatchShape::NONE;
    }
};

}  // namespace quillo
