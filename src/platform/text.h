#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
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

/// A whole number as the save writes it: decimal digits after an optional minus, with nothing around them, that fits
/// the type. Every number read from the save, alone or in a list or a date, is read by this rule.
template <typename Integer = int>
std::optional<Integer> parseSavedInt(std::string_view text) {
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The records of comma-separated text with no header line. Fields may be quoted; blank lines are skipped.
std::vector<std::vector<std::string>> parseCsv(std::string_view text);

}  // namespace quillo::platform
