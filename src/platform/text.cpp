/*
 * Splits comma-separated text in one pass, tracking whether it is inside quotes, where commas and
 * line breaks belong to the field.
 */
#include "platform/text.h"

#include <utility>

namespace quillo::platform {

std::vector<std::vector<std::string>> parseCsv(std::string_view text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    bool blankLine = true;
    const auto endField = [&] { record.push_back(std::exchange(field, {})); };
    const auto endRecord = [&] {
        // A line without characters adds no record. So "\r\n" ends just one, and a final line
        // break adds nothing.
        if (std::exchange(blankLine, true)) return;
        endField();
        records.push_back(std::exchange(record, {}));
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!quoted && (c == '\n' || c == '\r')) {
            endRecord();
            continue;
        }
        blankLine = false;
        // Within quotes, a doubled quote stands for one: "a""b" reads as a"b.
        if (quoted && text.substr(i, 2) == "\"\"") {
            field += text[++i];
        } else if (c == '"' && (quoted || field.empty())) {
            // In an unquoted field that already has text, a quote is an ordinary character.
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            endField();
        } else {
            field += c;
        }
    }
    endRecord();
    return records;
}

}  // namespace quillo::platform
