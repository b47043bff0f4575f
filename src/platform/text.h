#pragma once

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/text.h"

namespace quillo::platform {

/// A whole decimal number that fits the type, with nothing but white space around it.
template <typename Integer = int>
std::optional<Integer> parseInt(std::string_view text) {
    text = engine::trim(text);
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// A whole number as a save holds it: decimal digits after an optional sign, with white space around them allowed.
/// A number beyond the type's range is held to it. Every number read from the save, alone or in a list or a date,
/// is read by this rule.
template <typename Integer = int>
std::optional<Integer> parseSavedInt(std::string_view text) {
    text = engine::trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    using Unsigned = std::make_unsigned_t<Integer>;
    Unsigned magnitude{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    using Limits = std::numeric_limits<Integer>;
    const auto largest = static_cast<Unsigned>(Limits::max());
    if (error == std::errc::result_out_of_range || magnitude > largest) {
        return negative ? Limits::min() : Limits::max();
    }
    return negative ? static_cast<Integer>(-static_cast<Integer>(magnitude)) : static_cast<Integer>(magnitude);
}

/// The records of comma-separated text with no header line. Fields may be quoted; blank lines are skipped.
std::vector<std::vector<std::string>> parseCsv(std::string_view text);

}  // namespace quillo::platform
