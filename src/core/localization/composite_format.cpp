/*
 * Walks the pattern once from left to right, each step consuming an escaped brace, a placeholder
 * or a single character, so inserted arguments are never searched for placeholders themselves.
 */
#include "core/localization/composite_format.h"

#include "engine/base/log.h"
#include "platform/text.h"

namespace quillo {

namespace {

/// The number in the placeholder that `text` starts with, if it starts with one.
std::optional<std::size_t> leadingPlaceholder(std::string_view text) {
    if (!text.starts_with('{')) return std::nullopt;
    const auto end = text.find('}');
    if (end == std::string_view::npos) return std::nullopt;
    // For "{12}" `end` is 3, so the two characters after the brace are parsed.
    return platform::parseInt<std::size_t>(text.substr(1, end - 1));
}

}  // namespace

std::string fillPlaceholders(std::string_view pattern, std::span<const std::string> arguments) {
    std::string text;
    bool wellFormed = true;
    for (std::string_view rest = pattern; !rest.empty();) {
        // Escapes are tried first, so "{{0}}" gives "{0}" and not an argument.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
        } else if (const auto index = leadingPlaceholder(rest); index && *index < arguments.size()) {
            text += arguments[*index];
            rest.remove_prefix(rest.find('}') + 1);
        } else {
            // With two arguments, "{2}" ends up here and is copied character by character; the
            // flag keeps it to one warning per call.
            if (rest.front() == '{' || rest.front() == '}') wellFormed = false;
            text += rest.front();
            rest.remove_prefix(1);
        }
    }
    if (!wellFormed) engine::log::warning("[QuilloLocalization] bad placeholder in \"{}\"", pattern);
    return text;
}

}  // namespace quillo
