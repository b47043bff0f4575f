/*
 * Turns the JSON manifest of a bundle set into a map from bundle name to hash and dependencies,
 * and reads the version number from a separate text file.
 */
#include "core/loading/asset_bundle_manifest.h"

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "platform/text.h"

namespace quillo {
namespace {

constexpr const char* kManifestFile = "AssetBundleManifest.json";
constexpr std::size_t kMostDependencies = 16;

std::string safeName(std::string name) {
    if (!platform::isSafeName(name)) throw std::runtime_error("it lists an unsafe name");
    return name;
}

// A missing hash throws, while missing dependencies mean none.
AssetBundleManifest::Entry readEntry(const engine::Json& json) {
    AssetBundleManifest::Entry entry{.hash = safeName(json.at("hash"))};
    for (const auto& name : json.value("dependencies", engine::Json::array()))
        entry.dependencies.push_back(safeName(name));
    if (entry.dependencies.size() > kMostDependencies) throw std::runtime_error("it lists too many dependencies");
    return entry;
}

}  // namespace

std::optional<AssetBundleManifest> AssetBundleManifest::read(const platform::BundleFiles& files) {
    const auto file = files.find(kManifestFile);
    if (file == files.end()) return std::nullopt;
    try {
        const engine::Json json = engine::parseJson(file->second, kManifestFile);
        AssetBundleManifest manifest;
        for (const auto& item : json.at("bundles").items())
            manifest.bundles[safeName(item.key())] = readEntry(item.value());
        return manifest;
    } catch (const engine::Json::exception& error) {
        // The JSON library's exceptions do not derive from std::runtime_error, which is what
        // AssetLoad catches to refuse a bundle.
        throw std::runtime_error(error.what());
    }
}

std::optional<int> parseManifestVersion(std::string_view text) {
    for (const std::string_view line : engine::split(text, '\n')) {
        // Exactly two parts are required: "ManifestFileVersion:7" gives 7, but
        // "ManifestFileVersion:7:1" splits into three and is passed over.
        const auto parts = engine::split(line, ':');
        if (parts.size() == 2 && parts[0].find("ManifestFileVersion") != std::string_view::npos) {
            // The search ends here even when the number cannot be read, so later lines are not
            // tried.
            return platform::parseInt(parts[1]).value_or(0);
        }
    }
    return std::nullopt;
}

}  // namespace quillo
