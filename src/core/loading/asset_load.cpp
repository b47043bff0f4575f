#include "core/loading/asset_load.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <tuple>

#include "core/loading/bundle_pictures.h"
#include "core/loading/loading_view.h"
#include "core/loading/quillo_asset_bundles_master.h"
#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/resources/resources.h"
#include "engine/resources/template_merger.h"
#include "platform/bundle_cache.h"
#include "platform/digest.h"
#include "platform/http.h"
#include "platform/preferences.h"

namespace quillo {
namespace {

using Master = QuilloAssetBundlesMaster;

constexpr const char* kManifestBundle = "AssetBundles";
constexpr const char* kVersionFile = "AssetBundles.manifest";
constexpr const char* kNoManifest = "There is not the Asset Bundle Manifest downloaded.";
/// A room's set fails once nothing has come for this long; one that keeps coming, however slowly, runs to its end.
constexpr float kStallSeconds = 300;
/// The version file and the manifest are small, and must come whole within this. Without a version the stored one
/// finds the cached manifest, so a server that trickles them cannot hold a room up for ever.
constexpr float kSmallFileSeconds = 300;

/// The manifest is small, so it shows no progress of its own until it is there.
constexpr float kManifestProgress = 0.01f;

platform::HttpCall download(const std::string& name) {
    const bool small = name == kVersionFile || name == kManifestBundle;
    return platform::http().start({.url = Master::FetchDownloadUri(name),
                                   .timeoutSeconds = small ? kSmallFileSeconds : 0,
                                   .stallSeconds = small ? 0 : kStallSeconds,
                                   .maxBodyBytes = platform::kMaxBundleBytes});
}

/// The cached copies that have matched their hash in this run, by name, hash and length. A room's set is read again
/// each time that the room opens, and hashing it again took as long as unpacking it: unpacking still checks each
/// file against its checksum.
struct SoundCopies {
    std::set<std::tuple<std::string, std::string, std::size_t>> copies;
};

/// Why `read` refused the bytes, if it did.
std::optional<std::string> refusal(const std::function<void(const std::string&, bool)>& read, const std::string& bytes,
                                   bool cached) {
    try {
        read(bytes, cached);
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

/// Whether a node or any node below it has a component: a layout without one would open as an empty, dark room.
bool showsAnything(const engine::Json& node) {
    if (!node.is_object()) return false;
    for (const auto& [key, value] : node.items()) {
        if (key == "children") {
            if (value.is_array() && std::ranges::any_of(value, showsAnything)) return true;
        } else if (engine::namesComponent(key)) {
            return true;
        }
    }
    return false;
}

}  // namespace

engine::Routine AssetLoad::run(std::string assetName, std::string bundleName) {
    co_await FetchManifest();
    if (!manifest) co_return;
    const auto listed = manifest->bundles.find(bundleName);
    if (listed == manifest->bundles.end()) {
        RaiseError(fmt::format("The manifest does not list the bundle {}, which holds {}", bundleName, assetName));
        co_return;
    }

    std::vector<engine::RoutineHandle> loads{engine::startRoutine(*this, LoadBundle(bundleName))};
    for (const std::string& dependency : listed->second.dependencies) {
        loads.push_back(engine::startRoutine(*this, LoadBundle(dependency)));
    }
    for (const engine::RoutineHandle& load : loads) {
        if (load.running()) co_await load;
    }
    takeAsset(assetName, bundleName);
}

engine::Routine AssetLoad::FetchManifest() {
    const auto versionFile = download(kVersionFile);
    co_await versionFile.finished();
    const int stored = platform::prefs().getInt(Master::VERSION_PREF, -1);
    const int remote =
        versionFile.response().ok() ? parseManifestVersion(versionFile.response().body).value_or(-1) : -1;
    const int inUse = std::max(stored, remote);

    co_await fetch(kManifestBundle, platform::md5(kManifestBundle + std::to_string(inUse)),
                   [this](const std::string& bytes, bool) {
                       manifest = AssetBundleManifest::read(platform::unpackBundle(bytes));
                       if (!manifest) throw std::runtime_error(kNoManifest);
                   });
    // A version that could not be read must not replace the stored one: the cached manifest is found by it.
    if (manifest) platform::prefs().setInt(Master::VERSION_PREF, remote > 0 ? remote : inUse);
}

engine::Routine AssetLoad::LoadBundle(std::string bundleName) {
    const auto listed = manifest->bundles.find(bundleName);
    if (listed == manifest->bundles.end()) {
        RaiseError(fmt::format("The manifest does not list the bundle {}, which another one needs", bundleName));
        co_return;
    }
    const std::string& hash = listed->second.hash;
    co_await fetch(bundleName, hash, [&](const std::string& bytes, bool cached) {
        auto& sound = engine::perRun<SoundCopies>().copies;
        const auto copy = std::tuple(bundleName, hash, bytes.size());
        if (!(cached && sound.contains(copy)) && platform::md5(bytes) != hash) {
            throw std::runtime_error("it does not match the manifest's hash");
        }
        platform::BundleFiles files = platform::unpackBundle(bytes);
        checkBundlePictures(files);
        bundles[bundleName] = std::move(files);
        if (cached) sound.insert(copy);
    });
}

engine::Routine AssetLoad::fetch(std::string name, std::string cacheKey, Reader read) {
    if (const auto cached = platform::bundleCache().read(name, cacheKey); cached && !refusal(read, *cached, true)) {
        OnDownloadProgress(name, 1);
        co_return;
    }

    LoadingView::SetProgressVisible(true);
    OnDownloadProgress(name, 0);
    const auto call = download(name);
    while (!call.done()) {
        OnDownloadProgress(name, name == kManifestBundle ? kManifestProgress : call.progress());
        co_await engine::nextFrame();
    }

    const platform::HttpResponse& response = call.response();
    if (!response.ok()) {
        RaiseError(response.error);
    } else if (const auto reason = refusal(read, response.body, false)) {
        RaiseError(*reason == kNoManifest ? *reason : fmt::format("The bundle {} is refused: {}", name, *reason));
    } else {
        platform::bundleCache().store(name, cacheKey, response.body);
        OnDownloadProgress(name, 1);
    }
}

void AssetLoad::takeAsset(const std::string& assetName, const std::string& bundleName) {
    auto own = bundles.extract(bundleName);
    if (!own) return;
    std::shared_ptr<engine::Resources> resources;
    for (auto& [name, files] : bundles) resources = engine::Resources::fromFiles(std::move(files), resources);
    try {
        asset = engine::Resources::fromFiles(std::move(own.mapped()), resources)->findTemplate(assetName);
    } catch (const engine::LoadError& error) {
        RaiseError(error.what());
    }
    if (!asset) {
        RaiseError(fmt::format("The bundle {} holds no {}.json", bundleName, assetName));
    } else if (!showsAnything(*asset->tree)) {
        RaiseError(fmt::format("The bundle {} is refused: {}.json holds nothing to show", bundleName, assetName));
        asset = nullptr;
    }
}

void AssetLoad::OnDownloadProgress(const std::string& name, float value) {
    DownloadProgress[name] = value;
    float sum = 0;
    for (const auto& [key, progress] : DownloadProgress) sum += progress;
    LoadingView::SetProgress(std::clamp(sum / static_cast<float>(DownloadProgress.size()), 0.0f, 1.0f));
}

void AssetLoad::RaiseError(const std::string& error) {
    if (std::exchange(errorRaised, true)) return;
    engine::log::warning("[AssetBundles] {}", error);
    Master::OnError()(error);
}

}  // namespace quillo
