#pragma once

#include <map>
#include <string>

#include "core/util/singleton.h"
#include "engine/base/event.h"

namespace quillo {

/// The scene's link to the advert service. It asks for a rewarded video under a watch key, and runs that key's listener
/// once the video has earned its reward and was closed.
class ADManage final : public Singleton<ADManage> {
public:
    /// Replaces the key's listener. It is not called once `owner` has gone.
    void AddListener(const std::string& key, const engine::Object& owner, engine::Callback callback);

    /// Removes the key's listener if it is still this owner's.
    void RemoveListener(const std::string& key, const engine::Object& owner);

    void ShowVideoAds(const std::string& key);

private:
    struct Listener {
        engine::Handle<const engine::Object> owner;
        engine::Callback callback;
    };

    void onStart() override;

    void RewardedVideoAdRewardedEvent(const std::string& placement);
    void RewardedVideoAdClosedEvent();
    void AdsWatched();

    std::map<std::string, Listener> _listenerDict;
    std::string currentWatchKey;
    bool rewarded = false;
};

}  // namespace quillo
