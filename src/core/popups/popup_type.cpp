/*
 * Looks up a popup kind's name, using its value as index.
 */
#include "core/popups/popup_type.h"

#include "core/popups/popup_kinds.h"

namespace quillo {

std::string_view toString(PopupType type) {
    return kPopupTypes[static_cast<std::size_t>(type)].first;
}

}  // namespace quillo
