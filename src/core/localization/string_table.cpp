/*
 * Turns the text of a translation file into a map in one pass over its lines. ParseStrings gathers
 * one entry at a time, and SetString stores it once the next keyword shows that it is complete.
 */
#include "core/localization/string_table.h"

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace quillo {

namespace {

/// The field that a continuation line extends.
enum class MsgField { UNKNOWN, CONTEXT, ID, STRING };

std::string withLineBreaks(std::string text) {
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

/// An entry being read, and the line its text began on.
struct Entry {
    std::string key;
    std::string value;
    std::size_t line = 0;
};

void SetString(const Entry& entry, StringTable& strings, std::string_view source) {
    // An empty translation is left out, so that a look-up falls back to the key.
    if (entry.key.empty() || entry.value.empty()) return;
    // emplace keeps the first of two equal keys.
    if (!strings.emplace(withLineBreaks(entry.key), withLineBreaks(entry.value)).second) {
        engine::log::warning("[QuilloLocalization] {} line {}: duplicate \"{}\"", source, entry.line, entry.key);
    }
}

}  // namespace

StringTable ParseStrings(std::string_view text, std::string_view source) {
    StringTable strings;
    Entry entry;
    MsgField field = MsgField::UNKNOWN;
    std::size_t number = 0;
    for (std::string_view line : engine::split(text, '\n')) {
        ++number;
        if (!engine::isUtf8(line)) {
            engine::log::warning("[QuilloLocalization] {} line {}: not valid UTF-8; the broken bytes show as \uFFFD",
                                 source, number);
        }
        line = engine::trim(line);
        if (line.empty() || line.starts_with('#')) continue;

        if (line.starts_with("msgctxt")) {
            SetString(entry, strings, source);
            entry = {};
            field = MsgField::CONTEXT;
        } else if (line.starts_with("msgid")) {
            SetString(entry, strings, source);
            // The key stays, since it came from the `msgctxt` line above; the text of `msgid`
            // itself is not used.
            entry.value.clear();
            field = MsgField::ID;
        } else if (line.starts_with("msgstr")) {
            entry.value.clear();
            entry.line = number;
            field = MsgField::STRING;
        }
        // Keyword lines and the continuation lines after them both arrive here: `msgstr "Hel"`
        // followed by `"lo"` gives "Hello".
        if (field == MsgField::CONTEXT) entry.key += ExtractQuotedString(line);
        if (field == MsgField::STRING) entry.value += ExtractQuotedString(line);
    }
    // No keyword follows the last entry, so it is stored here.
    SetString(entry, strings, source);
    return strings;
}

std::string_view ExtractQuotedString(std::string_view line) {
    const auto first = line.find('"');
    const auto last = line.rfind('"');
    // No quote gives npos twice and a single quote the same position twice, so both yield an empty
    // text.
    return first == last ? std::string_view() : line.substr(first + 1, last - first - 1);
}

}  // namespace quillo
