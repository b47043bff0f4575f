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
using platform::HttpResponse;
using platform::Instant;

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

/// A time that the device keeps, or none. One that is not a time is logged by its key, and counts as none.
std::optional<Instant> keptTime(const char* key) {
    if (!platform::prefs().hasKey(key)) return std::nullopt;
    const std::string text = platform::prefs().getString(key);
    const auto time = parseSavedTime(text);
    if (!time) engine::log::warning("[DatabaseManager] The saved \"{}\" is \"{}\", not a time; none counts", key, text);
    return time;
}

/// Whether this copy of the server's, or a newer one, was taken before. Only the server's own times are compared with
/// the time taken, since the device's clock may be anywhere. The server's present is the date of its reply, and at
/// least the time of its copy: a time taken that is later than that was never the server's, and is set aside.
bool isTaken(Instant copyTime, std::optional<Instant> serverNow) {
    const auto taken = keptTime(kTakenCopyKey);
    if (!taken) return false;
    const Instant serverPresent = std::max(copyTime, serverNow.value_or(copyTime));
    if (*taken > serverPresent) {
        engine::log::warning("[DatabaseManager] The saved \"{}\" is {}, past the server's time, {}; it is set aside",
                             kTakenCopyKey, platform::formatCivil(platform::toUtc(*taken)),
                             platform::formatCivil(platform::toUtc(serverPresent)));
        return false;
    }
    return copyTime <= *taken;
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
    const auto read = [this](const HttpResponse& reply) {
        return UpdateSelfLocalData(reply.body, platform::parseHttpDate(reply.header("date")));
    };
    return askAboutSelf("/LoadSelfData/", read, std::move(callback), std::move(failedCallback));
}

bool DatabaseManager::UpdateSelfLocalData(std::string_view rawText, std::optional<Instant> serverNow) {
    const bool serverHasNoData = rawText.find(";;") != std::string_view::npos;
    if (serverHasNoData) return true;
    const auto data = parseSelfData(rawText);
    if (!data) return false;
    // A device that sent no snapshot, or whose time of it cannot be read, takes any copy since then.
    const Instant localTime = keptTime(kSavedTimeKey).value_or(*parseSavedTime(kNeverSaved));

    if (localTime > data->savedTime) {
        SaveSelfData();
    } else if (localTime < data->savedTime && !isTaken(data->savedTime, serverNow)) {
        // Otherwise the next room would take the same copy again, and undo what was earned meanwhile. The device's
        // next snapshot may well be stamped earlier than the copy, so the copy's own time is kept apart.
        storeTime(kTakenCopyKey, data->savedTime);
        storeTime(kSavedTimeKey, data->savedTime);
        // Whatever it holds, the id is encoded wherever it is sent.
        if (data->userId.size() == kServerUserIdLength) statsManager->setUserId(data->userId);
        // The player logs a balance below 0, and takes 0 for it.
        player->SetGems(data->gems);
        player->SetCoins(data->coins);
        for (const auto& [type, count] : data->boosters) player->SetBoosterAsset(type, count);
        // No congratulation follows to count a rise up, so the meters show the copy's gems at once.
        playerGems->SetAmount(player->Gems(), false);
    }
    return true;
}

engine::Routine DatabaseManager::LoadLevelScore(std::string fbid, FacebookFriend::Callback callback) {
    if (!FacebookManager::IsLoggedIn()) co_return;
    const auto read = [&](const HttpResponse& reply) {
        return facebookManager->AddFacebookFriendScore(platform::md5(fbid), reply.body, callback);
    };
    co_await askServer(queryByPlayer("/LoadLevelScore/", fbid), read, {}, {});
}

engine::Routine DatabaseManager::LoadSelfLevelScore(engine::Callback callback, engine::Callback failedCallback) {
    const auto read = [this](const HttpResponse& reply) { return applySelfLevelScores(reply.body); };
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
    const auto read = [this](const HttpResponse& reply) { return applyServerCommands(reply.body); };
    return askServer(HttpRequest::get(url), read, std::move(callback), std::move(failedCallback));
}

bool DatabaseManager::applyServerCommands(std::string_view reply) {
    const auto commands = parseServerCommands(reply);
    if (!commands) return false;
    for (const auto& [id, gems] : *commands) {
        player->AddGems(gems);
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
