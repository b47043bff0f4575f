#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quillo {

/// Translations by key.
using StringTable = std::map<std::string, std::string, std::less<>>;

/// Reads a translation file. The format is like gettext's, but an entry is keyed by its `msgctxt`, and the only escape
/// is `\n`. Malformed lines never stop it: a duplicate key and a line that is not valid UTF-8 are logged with `source`,
/// the file's name, and the line.
StringTable ParseStrings(std::string_view text, std::string_view source);

/// What lies between the first and the last double quote of a line.
std::string_view ExtractQuotedString(std::string_view line);

}  // namespace quillo
