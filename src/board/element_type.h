#pragma once

#include <string_view>

namespace quillo {

/// The kinds of element, declared in element_kinds.h. This header names none of them, so that a new kind rebuilds
/// only the code that names kinds. A value-initialised ElementType is NONE.
enum class ElementType : int;

/// The name that sprites, templates and level files know the kind by.
std::string_view toString(ElementType type);

}  // namespace quillo
