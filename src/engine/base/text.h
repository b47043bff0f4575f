#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/geometry.h"

namespace quillo::engine {

/// Without the white space at either end.
std::string_view trim(std::string_view text);
/// Every piece between separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);
/// Reads the UTF-8 character at `offset` and moves past it. A broken sequence reads as U+FFFD.
char32_t nextCharacter(std::string_view text, std::size_t& offset);
/// Whether `text` is well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates and
/// nothing above U+10FFFF.
bool isUtf8(std::string_view text);
/// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseColor(std::string_view text);
/// A type's name without its namespaces, for messages.
std::string typeName(const std::type_info& type);

}  // namespace quillo::engine
