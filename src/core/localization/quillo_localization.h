#pragma once

#include <string>
#include <string_view>

namespace quillo {

/// Translates texts into the player's language. Keys are the English texts themselves.
class QuilloLocalization {
public:
    /// Each locale has one table for each domain.
    enum class Domain { MAIN, ROOM_ITEMS };

    static constexpr const char* ENGLISH = "en";
    static constexpr const char* CHINESE = "cn";
    static constexpr const char* DEFAULT_LOCALE = ENGLISH;

    /// The key itself, with a warning, if it has no translation.
    static std::string GetString(std::string_view key, Domain domain = Domain::MAIN);

    /// The locale whose tables are loaded: the player's choice, else the device's language, else English.
    static const std::string& GetCurrentLocale();

    /// The player's stored choice, whether or not it has tables.
    static std::string GetSelectedLocale();

    /// Stores the choice, loads its tables and refreshes every translated label.
    static void UpdtaeLang(const std::string& locale);

    /// A table's resource is "Localization/_local_" followed by this.
    static std::string GetAssetName(std::string_view locale, Domain domain);
};

}  // namespace quillo
