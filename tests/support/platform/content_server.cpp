/*
 * Zips bundles, lists the MD5 of each zip in a manifest, and tells which names were requested.
 */
#include "support/platform/content_server.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/digest.h"
#include "support/platform/zip_file.h"

namespace quillo {

void ContentServer::publish(int version, const std::map<std::string, Bundle>& bundles) {
    nlohmann::json listed = nlohmann::json::object();
    for (const auto& [name, bundle] : bundles) {
        contents[name] = zipOf(bundle.files);
        listed[name] = {{"hash", platform::md5(contents[name])}, {"dependencies", bundle.dependencies}};
    }
    contents["AssetBundles"] = zipOf({{"AssetBundleManifest.json", nlohmann::json{{"bundles", listed}}.dump()}});
    contents["AssetBundles.manifest"] = "CRC: 1\nManifestFileVersion: " + std::to_string(version) + "\r\n";
    // Bundles of earlier calls stay in contents and are served again, though the new manifest does
    // not list them. Answers set by replace() for these names are overwritten.
    for (const auto& [name, bytes] : contents) replace(name, {bytes});
}

std::vector<std::string> ContentServer::takeDownloads() {
    std::vector<std::string> names;
    // "/Pondavel/AssetBundles" gives "AssetBundles"; a name requested twice appears twice.
    for (const std::string& target : targets()) names.push_back(target.substr(target.rfind('/') + 1));
    forgetRequests();
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace quillo
