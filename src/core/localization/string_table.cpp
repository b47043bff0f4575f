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

void SetString(const std::string& key, const std::string& value, StringTable& strings, std::string_view locale) {
    if (key.empty() || value.empty()) return;
    if (!strings.emplace(withLineBreaks(key), withLineBreaks(value)).second) {
        engine::log::warning("[QuilloLocalization] duplicate ({}): \"{}\"", locale, key);
    }
}

}  // namespace

StringTable ParseStrings(std::string_view text, std::string_view locale) {
    StringTable strings;
    std::string key;
    std::string value;
    MsgField field = MsgField::UNKNOWN;
    for (std::string_view line : engine::split(text, '\n')) {
        line = engine::trim(line);
        if (line.empty() || line.starts_with('#')) continue;

        if (line.starts_with("msgctxt")) {
            SetString(key, value, strings, locale);
            key.clear();
            value.clear();
            field = MsgField::CONTEXT;
        } else if (line.starts_with("msgid")) {
            SetString(key, value, strings, locale);
            value.clear();
            field = MsgField::ID;
        } else if (line.starts_with("msgstr")) {
            value.clear();
            field = MsgField::STRING;
        }
        if (field == MsgField::CONTEXT) key += ExtractQuotedString(line);
        if (field == MsgField::STRING) value += ExtractQuotedString(line);
    }
    SetString(key, value, strings, locale);
    return strings;
}

std::string_view ExtractQuotedString(std::string_view line) {
    const auto first = line.find('"');
    const auto last = line.rfind('"');
    return first == last ? std::string_view() : line.substr(first + 1, last - first - 1);
}

}  // namespace quillo
