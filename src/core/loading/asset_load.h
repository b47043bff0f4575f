#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/loading/asset_bundle_manifest.h"
#include "engine/resources/template.h"
#include "engine/routine/routine.h"

namespace quillo {

/// One load of the bundle master: the manifest, then the asset's bundle and its dependencies side by side. Nothing is
/// cached before it has proved sound, and a cached copy that no longer does is downloaded again.
class AssetLoad final : public engine::Object {
public:
    engine::Routine run(std::string assetName, std::string bundleName);

    /// None if the load failed.
    const engine::TemplateRef& result() const { return asset; }

private:
    /// Takes in a bundle's file, read from the cache or downloaded, or throws std::runtime_error to refuse it.
    using Reader = std::function<void(const std::string& bytes, bool cached)>;

    engine::Routine FetchManifest();
    engine::Routine LoadBundle(std::string bundleName);
    engine::Routine fetch(std::string name, std::string cacheKey, Reader read);
    void takeAsset(const std::string& assetName, const std::string& bundleName);
    void OnDownloadProgress(const std::string& name, float value);
    void RaiseError(const std::string& error);

    std::optional<AssetBundleManifest> manifest;
    std::map<std::string, platform::BundleFiles> bundles;
    std::map<std::string, float> DownloadProgress;
    engine::TemplateRef asset;
    bool errorRaised = false;
};

}  // namespace quillo
