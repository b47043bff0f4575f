/*
 * Turns game events into GET requests. A log method fills a Form with its own fields, sendLogData
 * adds the common ones, and trackingUrl encodes them into the address. Most events pass the region
 * check in sendIfAllowed; logConversion and logLogin check for themselves, because they also write
 * preferences, and logRate goes straight to sendLogData. The preferences hold the user id, the
 * test group and the furthest conversion step.
 */
#include "core/services/stats_manager.h"

#include <fmt/format.h>

#include "core/services/gdpr_utils.h"
#include "engine/base/random.h"
#include "platform/device.h"
#include "platform/digest.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/url.h"

namespace quillo {
namespace {

using platform::Form;
using platform::prefs;
using enum platform::Language;

constexpr std::string_view kProject = "brel-lin";
constexpr std::string_view kLogstore = "brel_lin";

// Under a changed key an installed game would get a new id, draw its group again or repeat
// conversion steps.
constexpr const char* kUserIdKey = "myUID";
constexpr const char* kTestGroupKey = "ABTestGroup";
constexpr const char* kConversionStepKey = "StatsConversionStep";

constexpr std::size_t kShortIdLength = 8;
constexpr std::size_t kLongestSystemName = 20;

// The log service knows no code for simplified Chinese.
constexpr std::pair<platform::Language, std::string_view> CountryCodes[] = {
    {Afrikaans, "af-ZA"},     {Arabic, "ar-SA"},     {Basque, "eu-ES"},     {Belarusian, "be-BY"},
    {Bulgarian, "bg-BG"},     {Catalan, "ca-ES"},    {Chinese, "zh-CN"},    {ChineseTraditional, "zh-hk"},
    {Czech, "cs-CZ"},         {Danish, "da-DK"},     {Dutch, "nl-NL"},      {English, "en-US"},
    {Estonian, "et-EE"},      {Faroese, "fo-FO"},    {Finnish, "fi-FI"},    {French, "fr-FR"},
    {German, "de-DE"},        {Greek, "el-GR"},      {Hebrew, "he-IL"},     {Hungarian, "hu-HU"},
    {Icelandic, "is-IS"},     {Indonesian, "id-ID"}, {Italian, "it-IT"},    {Japanese, "ja-JP"},
    {Korean, "ko-KR"},        {Latvian, "lv-LV"},    {Lithuanian, "lt-LT"}, {Norwegian, "no-NO"},
    {Polish, "pl-PL"},        {Portuguese, "pt-PT"}, {Romanian, "ro-RO"},   {Russian, "ru-RU"},
    {SerboCroatian, "sr-RS"}, {Slovak, "sk-SK"},     {Slovenian, "sl-SI"},  {Spanish, "es-ES"},
    {Swedish, "sv-SE"},       {Thai, "th-TH"},       {Turkish, "tr-TR"},    {Ukrainian, "uk-UA"},
    {Vietnamese, "vi-VN"},    {Unknown, "zz-US"},
};

Form gemPackForm(int level, std::string_view itemName, int amount, int price) {
    return Form().add("Name", itemName).add("Amount", amount).add("Price", price).add("Level", level);
}

}  // namespace

StatsManager::StatsManager() {
    // Called for its side effect of storing an id; the result is not needed.
    getUserId();
}

std::string StatsManager::trackingUrl(const Form& form) {
    const platform::Settings& settings = platform::settings();
    if (settings.logHost.empty()) return {};
    // The project is the first part of the host name, and the form's fields follow APIVersion as
    // further query parameters.
    return fmt::format("{}://{}.{}/logstores/{}/track?APIVersion=0.6.0&{}", settings.logScheme, kProject,
                       settings.logHost, kLogstore, form.encoded());
}

std::string StatsManager::getUserId() {
    // An empty id counts as none, so after setUserId with an empty string the next call stores a
    // new GUID.
    if (prefs().getString(kUserIdKey).empty()) setUserId(platform::newGuid());
    return prefs().getString(kUserIdKey);
}

void StatsManager::setUserId(std::string userId) {
    prefs().setString(kUserIdKey, std::move(userId));
}

std::string StatsManager::getUIDView() {
    const std::string userId = getUserId();
    // setUserId takes an id of any length, so one under eight characters is replaced by a fixed
    // text.
    return userId.size() < kShortIdLength ? "12345678" : userId.substr(0, kShortIdLength);
}

std::string StatsManager::getABT() {
    // Tests for the key and not for a value, so a group once stored is never drawn again, even an
    // empty one; logLogin sends "NON" for that.
    if (!prefs().hasKey(kTestGroupKey)) prefs().setString(kTestGroupKey, engine::random().range(0, 2) == 1 ? "T" : "R");
    return prefs().getString(kTestGroupKey);
}

// The result points into the constant table and stays valid. A language that is not listed gives
// none, and sendLogData then sends "country".
std::optional<std::string_view> StatsManager::ToCountryCode() {
    const platform::Language deviceLanguage = platform::systemLanguage();
    for (const auto& [language, code] : CountryCodes) {
        if (language == deviceLanguage) return code;
    }
    return std::nullopt;
}

void StatsManager::logLevelStart(int level) {
    sendIfAllowed(Form().add("Level", level), "LevelStart");
}

void StatsManager::logWinLevel(int level) {
    sendIfAllowed(Form().add("Level", level), "WinLevel");
}

void StatsManager::logLevelDataLeft(int win, int level, int moves) {
    sendIfAllowed(Form().add("Win", win).add("Level", level).add("Moves", moves), "LevelData");
}

void StatsManager::logLevelScores(int level, int stars, int scores) {
    sendIfAllowed(Form().add("Level", level).add("Stars", stars).add("Scores", scores), "logLevelScores");
}

void StatsManager::logUseBooster(int level, BoosterType type) {
    sendIfAllowed(Form().add("Name", toString(type)).add("Level", level), "UseBooster");
}

void StatsManager::logAttemptPurchaseGems(int level, std::string_view itemName, int amount, int price) {
    sendIfAllowed(gemPackForm(level, itemName, amount, price), "PurchaseGems");
}

void StatsManager::logPurchaseCoins(int level, std::string_view itemName, int amount, int price) {
    sendIfAllowed(gemPackForm(level, itemName, amount, price), "PurchaseCoins");
}

void StatsManager::logPurchaseItem(int level, std::string_view name, int price) {
    sendIfAllowed(Form().add("Name", name).add("Level", level).add("Price", price), "PurchaseItem");
}

void StatsManager::logPurchaseBoosters(int level, BoosterType type, int amount, int price) {
    // A PurchaseItem event has no field for the amount, so it becomes part of the name.
    logPurchaseItem(level, fmt::format("{}_{}", toString(type), amount), price);
}

void StatsManager::logPurchaseLife(int level, int amount, int price) {
    logPurchaseItem(level, fmt::format("Life_{}", amount), price);
}

void StatsManager::logPurchaseMoves(int level, int amount, int price, int attempt) {
    // Five moves bought at attempt 2 are logged as "Post_move_5_2".
    logPurchaseItem(level, fmt::format("Post_move_{}_{}", amount, attempt), price);
}

void StatsManager::logConversion(StatsConversions step) {
    const int number = static_cast<int>(step);
    // Steps compare by their numbers, so the enumerators have to keep their order. With 3 stored,
    // steps 1 to 3 are dropped; step 5 is sent and stored, and a later 4 is dropped too.
    if (!GDPRUtils::CanCollectPlayerData() || prefs().getInt(kConversionStepKey) >= number) return;
    sendLogData(Form().add("Step", number), "Conversion");
    prefs().setInt(kConversionStepKey, number);
}

void StatsManager::logRate(int rateType) {
    sendLogData(Form().add("rateType", rateType), "Rate");
}

void StatsManager::logLogin() {
    // Checked before getABT, which would otherwise draw and store a group for a player whose data
    // is not collected.
    if (!GDPRUtils::CanCollectPlayerData()) return;
    const std::string group = getABT();
    sendLogData(
        Form().add("ABT", group.empty() ? "NON" : group).add("OS", shortenSystemName(platform::operatingSystem())),
        "login");
}

std::string StatsManager::shortenSystemName(std::string description) {
    // Blanks and slashes go first, so that the limit counts the characters that are kept. "Some OS
    // 7 (build/12)" becomes "SomeOS7(build12)" and then "SomeOS7".
    std::erase_if(description, [](char c) { return c == ' ' || c == '/'; });
    const std::size_t bracket = description.find('(');
    // Without a bracket, find gives the largest size_t, and min picks the limit of 20. A bracket
    // at the very start is kept, as cutting there would leave nothing.
    return description.substr(0, bracket > 0 ? std::min(bracket, kLongestSystemName) : kLongestSystemName);
}

void StatsManager::sendLogData(Form form, std::string_view handle) {
    // The form is this method's own copy, so the common fields do not show up in the caller's.
    form.add("ID", getUserId())
        .add("Platform", getPlatform())
        .add("Version", getStatsVersion())
        .add("Country", ToCountryCode().value_or("country"))
        .add("handle", handle);
    platform::http().sendAndForget(platform::HttpRequest::get(trackingUrl(form)));
}

void StatsManager::sendIfAllowed(const Form& form, std::string_view handle) {
    if (GDPRUtils::CanCollectPlayerData()) sendLogData(form, handle);
}

}  // namespace quillo
