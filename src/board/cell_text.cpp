/*
 * Formats board addresses and sizes for messages: row 2, column 5 gives "(row:2 col:5)", and
 * ElementSize::Double gives "ElementSize(2,2)". A holder also names its layer.
 */
#include "board/cell_text.h"

#include <fmt/core.h>

namespace quillo {

std::string toString(CellRC rc) {
    return fmt::format("(row:{} col:{})", rc.row, rc.column);
}

std::string toString(CellHolder holder) {
    return fmt::format("CellHolder (row:{}, column:{}, layer:{})", holder.rc.row, holder.rc.column,
                       holder.layer == ElementLayer::TOP ? "TOP" : "SUBSTATE");
}

std::string toString(ElementSize size) {
    return fmt::format("ElementSize({},{})", size.width, size.height);
}

}  // namespace quillo
