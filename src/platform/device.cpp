/*
 * Works out language and region from locale names and describes the operating system. Both locale
 * functions first cut off the encoding and modifier, then split what is left at the underscore.
 * The player's own language is derived from the locale in the settings, while the region is read
 * from there as it stands.
 */
#include "platform/device.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <utility>

#include "platform/settings.h"

namespace quillo::platform {
namespace {

using enum Language;

/// The first entry that is the locale's language and region, or its language alone, holds.
constexpr std::pair<std::string_view, Language> kLanguages[] = {
    {"zh_TW", ChineseTraditional},
    {"zh_HK", ChineseTraditional},
    {"zh_MO", ChineseTraditional},
    {"zh_CN", ChineseSimplified},
    {"zh_SG", ChineseSimplified},
    {"zh", Chinese},
    {"af", Afrikaans},
    {"ar", Arabic},
    {"be", Belarusian},
    {"bg", Bulgarian},
    {"ca", Catalan},
    {"cs", Czech},
    {"da", Danish},
    {"de", German},
    {"el", Greek},
    {"en", English},
    {"es", Spanish},
    {"et", Estonian},
    {"eu", Basque},
    {"fi", Finnish},
    {"fo", Faroese},
    {"fr", French},
    {"he", Hebrew},
    {"hr", SerboCroatian},
    {"hu", Hungarian},
    {"id", Indonesian},
    {"is", Icelandic},
    {"it", Italian},
    {"ja", Japanese},
    {"ko", Korean},
    {"lt", Lithuanian},
    {"lv", Latvian},
    {"nb", Norwegian},
    {"nl", Dutch},
    {"nn", Norwegian},
    {"no", Norwegian},
    {"pl", Polish},
    {"pt", Portuguese},
    {"ro", Romanian},
    {"ru", Russian},
    {"sk", Slovak},
    {"sl", Slovenian},
    {"sr", SerboCroatian},
    {"sv", Swedish},
    {"th", Thai},
    {"tr", Turkish},
    {"uk", Ukrainian},
    {"vi", Vietnamese},
};

/// "de_AT" of "de_AT.UTF-8@euro".
std::string_view withoutEncoding(std::string_view locale) {
    // With neither sign present the search gives npos, and substr() then returns the whole name.
    return locale.substr(0, locale.find_first_of(".@"));
}

}  // namespace

Language languageOfLocale(std::string_view locale) {
    const auto name = withoutEncoding(locale);
    const auto language = name.substr(0, name.find('_'));
    for (const auto& [code, value] : kLanguages) {
        // The first match wins, so the table must list "zh_TW" before "zh", or Traditional Chinese
        // would never be found. "de_AT" has no entry of its own and matches "de" through its
        // language.
        if (code == name || code == language) return value;
    }
    // Names such as "C" and "POSIX", and an empty one, end up here.
    return Unknown;
}

std::string regionOfLocale(std::string_view locale) {
    const auto name = withoutEncoding(locale);
    const auto separator = name.find('_');
    // Needed because npos + 1 is 0, which would take the whole name for the region.
    if (separator == std::string_view::npos) return {};
    const auto code = name.substr(separator + 1);
    const bool capitals = std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    // The size is tested as well because all_of() is true for an empty code. "pt_BR" gives "BR",
    // while "es_419" and "en_us" give nothing.
    return code.size() == 2 && capitals ? std::string(code) : std::string();
}

Language systemLanguage() {
    return languageOfLocale(settings().locale);
}

const std::string& region() {
    return settings().region;
}

std::string operatingSystem() {
    utsname system{};
    // If the system does not answer, the plain name has to do.
    if (uname(&system) != 0) return "Linux";
    return fmt::format("{} {} ({})", system.sysname, system.release, system.machine);
}

}  // namespace quillo::platform
