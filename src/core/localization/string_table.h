#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quillo {

/// Translations by key.
using StringTable = std::map<std::string, std::string, std::less<>>;

/// Reads a translation file. The format is like gettext's, but an entry is keyed by its `msgctxt`, and the only escape
/// is `\n`. Malformed lines never stop it. `locale` only serves the warning about duplicate keys.
StringTable ParseStrings(std::string_view text, std::string_view locale);

/// What lies between the first and the last double quote of a line.
std::string_view ExtractQuotedString(std::string_view line);

}  // namespace quillo
