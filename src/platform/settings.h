#pragma once

#include <string>

namespace quillo::platform {

/// What the player's environment decides. An empty address means that the service is never contacted.
struct Settings {
    std::string dataDir;  ///< holds the preferences and the bundle cache

    // Base addresses carry no trailing slash.
    std::string contentUrl;
    std::string logHost;
    std::string logScheme = "http";
    std::string gameServerUrl;
    std::string refundUrl;
    std::string scheduleUrl;
    std::string supportUrl;
    std::string timeUrl;
    std::string graphUrl;

    // Never logged.
    std::string facebookAppId;
    std::string facebookToken;
    std::string analyticsKey;
    std::string adsKey;

    std::string region;  ///< two capital letters, or empty
    std::string locale;  ///< as the system names it, such as "zh_TW.UTF-8"
    bool debug = false;
};

/// The settings of the running platform.
const Settings& settings();

}  // namespace quillo::platform
