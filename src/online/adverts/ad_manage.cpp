/*
 * Pays out rewarded videos through listeners stored by key. ShowVideoAds notes the key and asks
 * for the video, the rewarded event only sets a flag, and the closed event runs the key's listener
 * if that flag is set. The remaining events are just logged.
 */
#include "online/adverts/ad_manage.h"

#include "engine/base/log.h"
#include "platform/adverts.h"
#include "platform/settings.h"

namespace quillo {

namespace log = engine::log;

void ADManage::onStart() {
    // Another instance must not subscribe, or the events would be handled by both.
    if (Instance() != this) return;
    platform::Adverts& adverts = platform::adverts();
    adverts.rewarded.subscribe(*this,
                               [this](const std::string& placement) { RewardedVideoAdRewardedEvent(placement); });
    adverts.closed.subscribe(*this, [this] { RewardedVideoAdClosedEvent(); });
    adverts.opened.subscribe(*this, [] { log::debug("[ADManage] opened"); });
    adverts.started.subscribe(*this, [] { log::debug("[ADManage] started"); });
    adverts.ended.subscribe(*this, [] { log::debug("[ADManage] ended"); });
    adverts.availabilityChanged.subscribe(*this, [](bool ready) { log::debug("[ADManage] available: {}", ready); });
    adverts.clicked.subscribe(*this,
                              [](const std::string& placement) { log::debug("[ADManage] clicked: {}", placement); });
    adverts.showFailed.subscribe(*this, [](const std::string& error) { log::info("[ADManage] not shown: {}", error); });
    // Started last, so that the handlers are in place before the first event.
    adverts.start(platform::settings().adsKey);
}

void ADManage::AddListener(const std::string& key, const engine::Object& owner, engine::Callback callback) {
    _listenerDict[key] = {&owner, std::move(callback)};
}

void ADManage::RemoveListener(const std::string& key, const engine::Object& owner) {
    const auto entry = _listenerDict.find(key);
    // If another owner has taken over the key since, its listener stays.
    if (entry != _listenerDict.end() && entry->second.owner == &owner) _listenerDict.erase(entry);
}

void ADManage::ShowVideoAds(const std::string& key) {
    currentWatchKey = key;
    rewarded = false;  // a notice that came after the last video had closed must not pay for this one
    platform::adverts().showRewardedVideo();
}

void ADManage::RewardedVideoAdRewardedEvent(const std::string& placement) {
    log::debug("[ADManage] rewarded: {}", placement);
    rewarded = true;
}

void ADManage::RewardedVideoAdClosedEvent() {
    log::debug("[ADManage] closed");
    // A video closed without a reward pays nothing, and clearing the flag lets each reward count
    // only once.
    if (std::exchange(rewarded, false)) AdsWatched();
}

void ADManage::AdsWatched() {
    // The key is used up even when no listener is found, so the reward is not held for one added
    // later.
    const auto entry = _listenerDict.find(std::exchange(currentWatchKey, {}));
    if (entry == _listenerDict.end()) return;
    const Listener listener = entry->second;  // a copy, since the reward may change the table
    if (listener.owner) listener.callback();
}

}  // namespace quillo
