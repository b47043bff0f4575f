/*
 * Looks up a name by using the kind's value as the row number.
 */
#include "board/element_type.h"

#include "board/element_kinds.h"

namespace quillo {

std::string_view toString(ElementType type) {
    return kElementTypes[static_cast<std::size_t>(type)].first;
}

}  // namespace quillo
