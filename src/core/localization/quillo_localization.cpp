/*
 * Looks texts up in the tables of one locale at a time, one table for each domain. The per-run
 * Translations object holds them: its first use picks the stored locale or else the device's, and
 * UpdtaeLang swaps the tables later. A locale with no strings in either table gives way to
 * English, and a key without a translation is shown as it is.
 */
#include "core/localization/quillo_localization.h"

#include <array>

#include "core/localization/quillo_text_localization.h"
#include "core/localization/string_table.h"
#include "engine/base/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/stage.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace quillo {

namespace {

using Domain = QuilloLocalization::Domain;

constexpr const char* kSelectedLocaleKey = "SelectedLocale";
// Translations sizes its array by this list and indexes it by the enum's value, so a new Domain
// must be added here too.
constexpr Domain kDomains[] = {Domain::MAIN, Domain::ROOM_ITEMS};

constexpr std::pair<platform::Language, const char*> kLocaleOfLanguage[] = {
    {platform::Language::Chinese, QuilloLocalization::CHINESE},
    {platform::Language::ChineseSimplified, QuilloLocalization::CHINESE},
    {platform::Language::ChineseTraditional, "ChineseTraditional"},
    {platform::Language::Japanese, "jp"},
    {platform::Language::Korean, "ko"},
    {platform::Language::Russian, "ru"},
};

const char* deviceLocale() {
    for (const auto& [language, locale] : kLocaleOfLanguage) {
        if (language == platform::systemLanguage()) return locale;
    }
    return QuilloLocalization::DEFAULT_LOCALE;
}

// For "jp" and ROOM_ITEMS this reads "Localization/_local_jp_room_items.txt". A missing file
// counts as an empty table.
StringTable LoadDomainStrings(std::string_view locale, Domain domain) {
    const std::string path = "Localization/_local_" + QuilloLocalization::GetAssetName(locale, domain);
    const std::string file = path + ".txt";
    const auto text = engine::resources().read(file);
    if (!text) {
        engine::log::info("[QuilloLocalization] {} file not found.", path);
        return {};
    }
    engine::log::info("[QuilloLocalization] loading: {}", path);
    return ParseStrings(*text, file);
}

/// The tables in use, loaded at the run's first look-up.
struct Translations {
    Translations() { SetLocale(platform::prefs().getString(kSelectedLocaleKey, deviceLocale())); }

    void SetLocale(const std::string& locale) {
        // One filled table is enough to keep the locale; the other domain then shows its keys.
        // After the fallback `currentLocale` is English too, since LoadLocaleStrings sets it
        // first.
        if (!LoadLocaleStrings(locale)) LoadLocaleStrings(QuilloLocalization::DEFAULT_LOCALE);
    }

    bool LoadLocaleStrings(const std::string& locale) {
        currentLocale = locale;
        bool anyLoaded = false;
        for (const Domain domain : kDomains) {
            table(domain) = LoadDomainStrings(locale, domain);
            anyLoaded |= !table(domain).empty();
        }
        return anyLoaded;
    }

    StringTable& table(Domain domain) { return domains[static_cast<std::size_t>(domain)]; }

    std::string currentLocale;
    std::array<StringTable, std::size(kDomains)> domains;
};

}  // namespace

std::string QuilloLocalization::GetString(std::string_view key, Domain domain) {
    const StringTable& table = engine::perRun<Translations>().table(domain);
    if (const auto found = table.find(key); found != table.end()) return found->second;
    engine::log::warning("[QuilloLocalization] no translation ({}): \"{}\"", GetCurrentLocale(), key);
    return std::string(key);
}

const std::string& QuilloLocalization::GetCurrentLocale() {
    return engine::perRun<Translations>().currentLocale;
}

std::string QuilloLocalization::GetSelectedLocale() {
    // With nothing stored this is English, whereas the loaded locale then follows the device.
    return platform::prefs().getString(kSelectedLocaleKey, DEFAULT_LOCALE);
}

void QuilloLocalization::UpdtaeLang(const std::string& locale) {
    // The tables are swapped before the labels are refreshed, because the labels take both their
    // strings and the locale for their font from them. The requested locale is stored even when
    // English had to stand in.
    engine::perRun<Translations>().SetLocale(locale);
    platform::prefs().setString(kSelectedLocaleKey, locale);
    for (auto* label : engine::stage().findAll<QuilloTextLocalization>(engine::Search::All)) label->UpdateTranslation();
}

std::string QuilloLocalization::GetAssetName(std::string_view locale, Domain domain) {
    return std::string(locale) + (domain == Domain::ROOM_ITEMS ? "_room_items" : "");
}

}  // namespace quillo
