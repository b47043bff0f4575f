#pragma once

#include <string_view>
#include <vector>

#include "board/elements/element.h"

namespace quillo {

class Board;

/// A code where it was found: the cell, and the stretch of its descriptor that the code's pattern matched.
struct CodeUse {
    Board& board;
    CellRC rc;
    std::string_view text;
};

struct FoundCode {
    /// Gives the element that the code stands for, for the caller to place; or acts on the cell and gives null.
    IElement* (*cast)(const CodeUse& use);
    std::string_view text;
    /// Whose declared code it is; NONE for a mark, such as a tutorial's.
    ElementType kind;
};

/// The codes in a cell's descriptor, in the order in which they apply, whatever their order in the text.
std::vector<FoundCode> findCellCodes(std::string_view cellDescriptors);

/// The colour that a code's digit names; NONE, for a random one, when it has no digit or one that is no colour.
ElementColor parseColor(std::string_view text);

}  // namespace quillo
