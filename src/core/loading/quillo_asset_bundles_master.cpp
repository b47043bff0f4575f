/*
 * Maps a room name to the downloadable set that holds it and loads the room in a routine tied to
 * its owner. LoadAssetAsync answers names outside the table at once and hands the others to
 * LoadAsset, which waits for AssetLoad and passes on its result. One component, reached through
 * `instance`, is kept across scenes; the error event is held per run, apart from it.
 */
#include "core/loading/quillo_asset_bundles_master.h"

#include <fmt/format.h>

#include "core/loading/asset_load.h"
#include "core/loading/loading_view.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "platform/bundle_cache.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/url.h"

namespace quillo {
namespace {

constexpr const char* kStorageModeKey = "assetbundles-storage-mode";
constexpr const char* kContentPath = "/Pondavel/";

constexpr int kFirstBundledRoom = 2;
/// The last room of "room-set-01", of "room-set-02", and so on.
constexpr int kLastRoomOfSet[] = {4, 7, 10, 13, 16, 19, 21, 23, 25, 27, 29, 31, 33, 34};

// `room` runs on from one set to the next, so a set starts right after the last room of the set
// before. "room-7" passes 2 to 4 in the first set, matches within 5 to 7 and gives "room-set-02";
// "room-1" and "room-35" match nothing.
std::optional<std::string> bundleOf(const std::string& assetName) {
    int room = kFirstBundledRoom;
    for (std::size_t set = 0; set < std::size(kLastRoomOfSet); ++set) {
        for (; room <= kLastRoomOfSet[set]; ++room) {
            if (assetName == fmt::format("room-{}", room)) return fmt::format("room-set-{:02}", set + 1);
        }
    }
    return std::nullopt;
}

// Takes the strings and the callback by value, because the coroutine outlives the call that
// started it and references could dangle across the co_await.
engine::Routine LoadAsset(std::string assetName, std::string bundleName, QuilloAssetBundlesMaster::LoadCallback load) {
    const LoadingView::DownloadReports reporting;
    AssetLoad assetLoad;
    co_await assetLoad.run(assetName, bundleName);
    load(assetLoad.result());
}

struct Errors {
    QuilloAssetBundlesMaster::ErrorEvent event;
};

}  // namespace

QuilloAssetBundlesMaster* QuilloAssetBundlesMaster::Create() {
    if (instance) return nullptr;
    return &engine::stage().root().createChild("AssetBundles Master").add<QuilloAssetBundlesMaster>();
}

QuilloAssetBundlesMaster::ErrorEvent& QuilloAssetBundlesMaster::OnError() {
    return engine::perRun<Errors>().event;
}

void QuilloAssetBundlesMaster::onCreate() {
    // A second component removes its own node and leaves `instance` on the first.
    if (instance) return node().destroy();
    instance = this;
    node().keepAcrossScenes();
}

void QuilloAssetBundlesMaster::LoadAssetAsync(std::string assetName, const engine::Object& owner, LoadCallback load) {
    if (!load) return;
    const auto bundleName = bundleOf(assetName);
    if (!bundleName) return load(nullptr);
    engine::startRoutine(owner, LoadAsset(std::move(assetName), *bundleName, std::move(load)));
}

void QuilloAssetBundlesMaster::Reset_DEBUG() {
    platform::prefs().setInt(VERSION_PREF, -1);
    platform::bundleCache().clear();
}

void QuilloAssetBundlesMaster::SetStorageMode(StorageMode value) {
    platform::prefs().setInt(kStorageModeKey, static_cast<int>(value));
}

std::string QuilloAssetBundlesMaster::FetchDownloadUri(const std::string& bundleName, StorageLocation location) {
    switch (location) {
        case StorageLocation::ASSET_BUNDLES_FOLDER:
            return platform::serviceUrl(platform::settings().contentUrl, kContentPath + bundleName);
        case StorageLocation::STREAMING_ASSETS:
            return platform::fileUrl(engine::buildFolder() + "/content" + kContentPath + bundleName);
        case StorageLocation::AMAZON_STORAGE:
            break;
    }
    return {};
}

}  // namespace quillo
