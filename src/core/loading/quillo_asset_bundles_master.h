#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/resources/template.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace quillo {

/// Fetches the room layouts that are not built in: from the bundle cache if it has them, else from the content address,
/// with the progress on the loading screen. It lives for the rest of the run once it is created.
class QuilloAssetBundlesMaster final : public engine::Component {
public:
    enum class StorageLocation { AMAZON_STORAGE, ASSET_BUNDLES_FOLDER, STREAMING_ASSETS };
    enum class StorageMode { REMOTE_RELEASE, REMOTE_DEBUG };
    using ErrorEvent = engine::Event<const std::string&>;
    using LoadCallback = std::function<void(engine::TemplateRef)>;

    static constexpr const char* VERSION_PREF = "asset-bundle-manifest-version";

    /// None when there is a master already.
    static QuilloAssetBundlesMaster* Create();
    static QuilloAssetBundlesMaster* Instance() { return instance; }

    /// Raised with the reason, at most once for each load.
    static ErrorEvent& OnError();

    /// Loads a layout such as "room-7". Calls back exactly once, with none on failure and perhaps before it returns,
    /// unless `owner` is destroyed first, which ends the load.
    void LoadAssetAsync(std::string assetName, const engine::Object& owner, LoadCallback load);

    /// Makes the next load download everything again.
    static void Reset_DEBUG();

    static StorageMode GetStorageMode() { return StorageMode::REMOTE_RELEASE; }
    static void SetStorageMode(StorageMode value);

    /// Empty for a location that has no address.
    static std::string FetchDownloadUri(const std::string& bundleName,
                                        StorageLocation location = StorageLocation::ASSET_BUNDLES_FOLDER);

private:
    static inline engine::Handle<QuilloAssetBundlesMaster> instance;

    void onCreate() override;
};

}  // namespace quillo
