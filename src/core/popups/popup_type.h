#pragma once

#include <string_view>

namespace quillo {

/// The kinds of popup, declared in popup_kinds.h. This header names none of them, so that a new kind rebuilds only
/// the code that names kinds. A value-initialised PopupType is NONE.
enum class PopupType : int;

/// The kind's name. The template of a kind is "prefab/popups/" followed by it.
std::string_view toString(PopupType type);

}  // namespace quillo
