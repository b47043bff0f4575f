#include "online/server/database_manager.h"

#include <algorithm>

#include "core/player/player.h"
#include "core/player/player_subjects.h"
#include "core/services/stats_manager.h"
#include "engine/base/log.h"
#include "engine/inject/container.h"
#include "online/server/server_call.h"
#include "online/server/server_reply.h"
#include "online/social/facebook_manager.h"
#include "platform/calendar.h"
#include "platform/digest.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/url.h"

namespace quillo {
namespace {

using platform::Form;
using platform::HttpRequest;

constexpr const char* kSavedTimeKey = "DataLastSavedTime";
constexpr const char* kNeverSaved = "2018-01-01 00:00:00";
/// The server's time on the last copy taken from it. Its clock and the device's may disagree by any amount.
constexpr const char* kTakenCopyKey = "ServerCopyTakenTime";

/// The length of the ids that the game server hands out. Any other length is not an id of its own.
constexpr std::size_t kServerUserIdLength = 36;

constexpr std::pair<std::string_view, BoosterType> kSnapshotBoosters[] = {
    {"PRE_EXTRA_MOVE", BoosterType::PRE_LEVEL_EXTRA_MOVES},
    {"PRE_STRIPE_BOMB", BoosterType::PRE_LEVEL_STRIPE_BOMBS},
    {"PRE_SUPER_COLOR", BoosterType::PRE_LEVEL_SUPER_COLORS},
    {"BOOSTER_HUMMER", BoosterType::HUMMER},
    {"BOOSTER_BRUSH", BoosterType::BRUSH},
    {"BOOSTER_SUPER_COLOR", BoosterType::BOWL},
};

std::string gameServerUrl(const std::string& path) {
    return platform::serviceUrl(platform::settings().gameServerUrl, path);
}

/// The server knows players by the digest of their Facebook id.
HttpRequest queryByPlayer(const std::string& path, const std::string& fbid) {
    return HttpRequest::get(gameServerUrl(path + "?FBID=" + platform::md5(fbid)));
}

/// Like askServer, but fails at once while the player is not logged in.
engine::Routine askAboutSelf(std::string path, ReplyReader read, engine::Callback callback,
                             engine::Callback failedCallback) {
    if (FacebookManager::IsLoggedIn()) {
        co_await askServer(queryByPlayer(path, FacebookManager::fbid()), read, callback, failedCallback);
    } else if (failedCallback) {
        failedCallback();
    }
}

std::string storeTime(const char* key, platform::Instant time) {
    std::string text = platform::formatCivil(platform::toUtc(time));
    platform::prefs().setString(key, text);
    return text;
}

bool isTaken(platform::Instant serverTime) {
    const auto taken = parseSavedTime(platform::prefs().getString(kTakenCopyKey, kNeverSaved));
    return taken && serverTime <= *taken;
}

}  // namespace

void DatabaseManager::inject(engine::Injector& injector) {
    injector(player);
    injector(playerGems);
    injector(facebookManager);
    injector(statsManager);
}

std::string DatabaseManager::stampSavedTime() {
    return storeTime(kSavedTimeKey, platform::now());
}

void DatabaseManager::SaveSelfData() {
    Form form;
    form.add("UID", statsManager->getUserId()).add("GEMS", player->Gems()).add("COINS", player->Coins());
    for (const auto& [field, type] : kSnapshotBoosters) form.add(field, player->GetBoosterAsset(type));
    form.add("HIGHEST_LEVEL", static_cast<int>(player->GetScoreList().size()))
        .add("UNLOCKED_BIRDS", 0)
        .add("SAVED_TIME", stampSavedTime());

    const std::string url = StatsManager::trackingUrl(form);
    if (url.empty()) return;
    engine::log::info("[DatabaseManager] Saving to {}", platform::loggableUrl(url));
    platform::http().sendAndForget(HttpRequest::get(url));
}

engine::Routine DatabaseManager::LoadSelfData(engine::Callback callback, engine::Callback failedCallback) {
    const auto read = [this](const std::string& reply) { return UpdateSelfLocalData(reply); };
    return askAboutSelf("/LoadSelfData/", read, std::move(callback), std::move(failedCallback));
}

bool DatabaseManager::UpdateSelfLocalData(std::string_view rawText) {
    const bool serverHasNoData = rawText.find(";;") != std::string_view::npos;
    if (serverHasNoData) return true;
    const auto data = parseSelfData(rawText);
    const auto localTime = parseSavedTime(platform::prefs().getString(kSavedTimeKey, kNeverSaved));
    if (!data || !localTime) return false;

    if (*localTime > data->savedTime) {
        SaveSelfData();
    } else if (*localTime < data->savedTime && !isTaken(data->savedTime)) {
        // Otherwise the next room would take the same copy again, and undo what was earned meanwhile. The device's
        // next snapshot may well be stamped earlier than the copy, so the copy's own time is kept apart.
        storeTime(kTakenCopyKey, data->savedTime);
        storeTime(kSavedTimeKey, data->savedTime);
        // Whatever it holds, the id is encoded wherever it is sent.
        if (data->userId.size() == kServerUserIdLength) statsManager->setUserId(data->userId);
        player->SetGems(data->gems);
        player->SetCoins(data->coins);
        for (const auto& [type, count] : data->boosters) player->SetBoosterAsset(type, count);
        // No congratulation follows to count a rise up, so the meters show the copy's gems at once.
        playerGems->SetAmount(data->gems, false);
    }
    return true;
}

engine::Routine DatabaseManager::LoadLevelScore(std::string fbid, FacebookFriend::Callback callback) {
    if (!FacebookManager::IsLoggedIn()) co_return;
    const auto read = [&](const std::string& reply) {
        return facebookManager->AddFacebookFriendScore(platform::md5(fbid), reply, callback);
    };
    co_await askServer(queryByPlayer("/LoadLevelScore/", fbid), read, {}, {});
}

engine::Routine DatabaseManager::LoadSelfLevelScore(engine::Callback callback, engine::Callback failedCallback) {
    const auto read = [this](const std::string& reply) { return applySelfLevelScores(reply); };
    return askAboutSelf("/LoadLevelScore/", read, std::move(callback), std::move(failedCallback));
}

bool DatabaseManager::applySelfLevelScores(std::string_view reply) {
    const auto scores = parseLevelScores(reply);
    if (!scores) return false;
    for (const auto& [level, score, stars] : *scores) {
        player->SetScore(level, score);
        player->SetStars(level, stars);
    }
    if (std::none_of(scores->begin(), scores->end(), [](const LevelScore& entry) { return entry.level == 1; })) {
        SaveSelfData();
    }
    return true;
}

engine::Routine DatabaseManager::LoadServerCommands(engine::Callback callback, engine::Callback failedCallback) {
    const std::string url =
        gameServerUrl("/LoadServerCommands/?" + Form().add("UID", statsManager->getUserId()).encoded());
    const auto read = [this](const std::string& reply) { return applyServerCommands(reply); };
    return askServer(HttpRequest::get(url), read, std::move(callback), std::move(failedCallback));
}

bool DatabaseManager::applyServerCommands(std::string_view reply) {
    const auto commands = parseServerCommands(reply);
    if (!commands) return false;
    for (const auto& [id, gems] : *commands) {
        creditGems(*player, gems);
        DeleteServerCommand(id);
        SaveSelfData();
    }
    return true;
}

void DatabaseManager::DeleteServerCommand(std::string_view commandId) {
    platform::http().sendAndForget(
        HttpRequest::post(gameServerUrl("/DeleteServerCommand/"), Form().add("ID", commandId)));
}

}  // namespace quillo
