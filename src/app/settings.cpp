/*
 * Builds the platform settings from environment variables, read through a function that the caller
 * can replace. Two tables pair variable names with members, so a new text or address needs only a
 * new row. The locale is read before the region, which falls back on it. An empty value counts as
 * unset throughout.
 */
#include "app/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "platform/device.h"
#include "platform/url.h"

namespace quillo {
namespace {

using platform::Settings;
using Variable = std::pair<const char*, std::string Settings::*>;

constexpr Variable kBaseAddresses[] = {
    {"QUILLO_CONTENT_URL", &Settings::contentUrl}, {"QUILLO_GAME_SERVER_URL", &Settings::gameServerUrl},
    {"QUILLO_REFUND_URL", &Settings::refundUrl},   {"QUILLO_SCHEDULE_URL", &Settings::scheduleUrl},
    {"QUILLO_SUPPORT_URL", &Settings::supportUrl}, {"QUILLO_GRAPH_URL", &Settings::graphUrl},
};

// Unset entries keep the default from Settings. QUILLO_TIME_URL belongs here, so its trailing
// slashes are kept.
constexpr Variable kTexts[] = {
    {"QUILLO_LOG_HOST", &Settings::logHost},
    {"QUILLO_LOG_SCHEME", &Settings::logScheme},
    {"QUILLO_TIME_URL", &Settings::timeUrl},
    {"QUILLO_FACEBOOK_APP_ID", &Settings::facebookAppId},
    {"QUILLO_FACEBOOK_TOKEN", &Settings::facebookToken},
    {"QUILLO_ANALYTICS_KEY", &Settings::analyticsKey},
    {"QUILLO_ADS_KEY", &Settings::adsKey},
};

// QUILLO_DATA_DIR is used as it stands, while the other two get a subfolder: a HOME of /home/me
// gives /home/me/.local/share/quillo.
std::string readDataDir(const Environment& environment) {
    if (auto folder = environment("QUILLO_DATA_DIR"); !folder.empty()) return folder;
    if (auto folder = environment("XDG_DATA_HOME"); !folder.empty()) return folder + "/quillo";
    if (auto folder = environment("HOME"); !folder.empty()) return folder + "/.local/share/quillo";
    throw std::runtime_error("There is no home folder to save the game in: set QUILLO_DATA_DIR");
}

// The order follows POSIX, where LC_ALL overrides LC_MESSAGES and LANG comes last.
std::string readLocale(const Environment& environment) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto locale = environment(name); !locale.empty()) return locale;
    }
    return {};
}

// "de" becomes "DE", while "DEU" and "D1" throw. Only an explicit region is checked; one taken
// from the locale is returned as it comes.
std::string readRegion(const Environment& environment, const std::string& locale) {
    std::string region = environment("QUILLO_REGION");
    if (region.empty()) return platform::regionOfLocale(locale);
    if (region.size() != 2 ||
        !std::all_of(region.begin(), region.end(), [](unsigned char c) { return std::isalpha(c); })) {
        throw std::runtime_error(fmt::format("QUILLO_REGION is \"{}\"; it must be two letters, such as DE", region));
    }
    for (char& c : region) c = static_cast<char>(std::toupper(c));
    return region;
}

}  // namespace

std::string processEnvironment(const char* name) {
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    const char* value = std::getenv(name);
    return value ? value : "";
}

Settings readSettings(const std::string& contentDir, const Environment& environment) {
    Settings settings;
    settings.dataDir = readDataDir(environment);
    settings.locale = readLocale(environment);
    settings.region = readRegion(environment, settings.locale);
    // Only "1" switches debug on; "true" does not.
    settings.debug = environment("QUILLO_DEBUG") == "1";
    for (const auto& [name, field] : kTexts) {
        if (auto value = environment(name); !value.empty()) settings.*field = std::move(value);
    }
    // Unlike the texts, an unset address overwrites its member with an empty text. Trailing
    // slashes go, so "/v1//" ends as "/v1".
    for (const auto& [name, field] : kBaseAddresses) {
        std::string& address = settings.*field = environment(name);
        while (address.ends_with('/')) address.pop_back();
    }

    // Must follow the loop above, which would otherwise clear the fallback.
    if (settings.contentUrl.empty()) {
        settings.contentUrl = platform::fileUrl(std::filesystem::absolute(contentDir).string());
    }
    // Checked after the table is applied, so a default is tested as well as an override.
    if (settings.logScheme != "http" && settings.logScheme != "https") {
        throw std::runtime_error(
            fmt::format("QUILLO_LOG_SCHEME is \"{}\"; it must be http or https", settings.logScheme));
    }
    return settings;
}

}  // namespace quillo
