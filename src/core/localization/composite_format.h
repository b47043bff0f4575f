#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace quillo {

/// Replaces `{0}`, `{1}` and so on by the arguments; `{{` and `}}` stand for braces. The pattern usually comes from a
/// translation, so a placeholder that is malformed or has no argument is logged and left as it stands.
std::string fillPlaceholders(std::string_view pattern, std::span<const std::string> arguments);

/// fillPlaceholders for any mix of texts and integers.
template <typename... Arguments>
std::string formatText(std::string_view pattern, const Arguments&... arguments) {
    const auto toText = []<typename T>(const T& argument) {
        if constexpr (std::is_integral_v<T>) {
            return std::to_string(argument);
        } else {
            return std::string(argument);
        }
    };
    return fillPlaceholders(pattern, std::array<std::string, sizeof...(Arguments)>{toText(arguments)...});
}

}  // namespace quillo
