/*
 * Lists the shipped locales and loads one locale's string table for a text domain, so that tests
 * can loop over the languages.
 */
#pragma once

#include <string>

#include "core/localization/quillo_localization.h"
#include "core/localization/string_table.h"
#include "engine/resources/resources.h"

namespace quillo {

/// The languages that ship.
inline const std::string kLocales[] = {"en", "cn", "ChineseTraditional", "jp", "ko", "ru"};

inline StringTable readTable(const std::string& locale,
                             QuilloLocalization::Domain domain = QuilloLocalization::Domain::MAIN) {
    const std::string file = "Localization/_local_" + QuilloLocalization::GetAssetName(locale, domain) + ".txt";
    // A failed read is parsed as empty text, so callers check for entries.
    return ParseStrings(engine::resources().read(file).value_or(""), file);
}

}  // namespace quillo
