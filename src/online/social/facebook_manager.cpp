/*
 * Talks to the social graph for the player's identity, friends, pictures and life requests, and
 * holds what comes back. Graph queries go through query, and their JSON answers through resultOf,
 * which logs what went wrong. GetSelfID has to succeed first, since the id that it stores in the
 * per-run Identity opens the calls that check IsLoggedIn. LoadFacebookFriends then adds each
 * friend under the md5 digest of the id and starts loading the friend's scores and picture.
 */
#include "online/social/facebook_manager.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/inject/container.h"
#include "engine/render/picture.h"
#include "engine/resources/resources.h"
#include "online/social/graph_util.h"
#include "platform/digest.h"
#include "platform/social.h"

namespace quillo {
namespace {

using engine::Json;
using platform::HttpResponse;
using ActionType = FacebookAppRequest::ActionType;

constexpr int PICTURE_WIDE = 200;
// These go out as a request's data in AskForLife and SendLife, and requestOf accepts only these
// two, so both sides have to use the same text.
constexpr const char* kAskForLife = "askforlife";
constexpr const char* kSendLife = "sendlife";

struct Identity {
    std::string fbid;
    std::string fbname;
};

// One identity serves the whole run, which is what lets fbid, fbname and IsLoggedIn be static.
Identity& identity() {
    return engine::perRun<Identity>();
}

/// A member of an object; null when there is none.
const Json& member(const Json& object, const char* name) {
    // A static null gives the returned reference something lasting to refer to. A lookup in that
    // null ends here too, so calls can be nested: an entry without `from` yields an empty sender
    // id.
    static const Json kNone;
    const auto found = object.find(name);
    return found == object.end() ? kNone : *found;
}

/// Empty when the member is missing or is no text.
std::string textOf(const Json& object, const char* name) {
    const Json& value = member(object, name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

/// The object that a graph query answered with; none, and a line in the log, for an error.
std::optional<Json> resultOf(const HttpResponse& response) {
    std::string error = response.error;
    if (response.ok()) {
        try {
            Json result = engine::parseJson(response.body, "reply");
            // An answer can have a good status and still carry an `error` member, so both are
            // checked.
            if (result.is_object() && !result.contains("error")) return result;
            error = "The graph answered with an error";
        } catch (const engine::LoadError&) {
            error = "The graph's answer is not JSON";
        }
    }
    engine::log::error("[FacebookManager] {}", error);
    return std::nullopt;
}

void query(const engine::Object& owner, const std::string& path, platform::Http::Callback callback) {
    platform::http().send(owner, platform::social().graphRequest(path), std::move(callback));
}

// The id 123 gives a path like "/123/picture?g&width=200&height=200".
std::string picturePath(const std::string& id) {
    return GraphUtil::GetPictureQuery(id, PICTURE_WIDE, PICTURE_WIDE);
}

engine::SpriteRef pictureOf(const HttpResponse& response) {
    return response.ok() ? engine::spriteFromImage(response.body) : nullptr;
}

std::optional<FacebookAppRequest> requestOf(const Json& entry) {
    FacebookAppRequest request{textOf(entry, "id"), textOf(member(entry, "from"), "id")};
    const std::string action = textOf(entry, "data");
    // A request that is not about lives, or that lacks an id or a sender, is dropped here, so NONE
    // does not get into the list.
    if (request.requestid.empty() || request.fbid.empty() || (action != kAskForLife && action != kSendLife)) {
        return std::nullopt;
    }
    request.actionType = action == kAskForLife ? ActionType::ASK_FOR_LIFE : ActionType::SEND_LIFE;
    return request;
}

}  // namespace

void FacebookManager::inject(engine::Injector& injector) {
    injector(loadSelfDataFromServerCommand);
    injector(loadFriendDataFromServerCommand);
}

const std::string& FacebookManager::fbid() {
    return identity().fbid;
}

const std::string& FacebookManager::fbname() {
    return identity().fbname;
}

void FacebookManager::GetSelfID(engine::Callback callback, engine::Callback failedCallback) {
    query(*this, "/me?fields=id,first_name", [this, callback, failedCallback](const HttpResponse& response) {
        const auto result = resultOf(response);
        if (!result) {
            if (failedCallback) failedCallback();
            return;
        }
        // A missing field keeps the value from before rather than blanking it.
        if (auto id = textOf(*result, "id"); !id.empty()) identity().fbid = id;
        if (auto name = textOf(*result, "first_name"); !name.empty()) identity().fbname = name;
        // Started once the identity is stored, and before the caller hears of the success.
        loadSelfDataFromServerCommand->Execute();
        if (callback) callback();
    });
}

void FacebookManager::LoadSelfProfilePicture(engine::Callback callback) {
    // The callback runs only once a new picture is in place. Being logged out or a failed download
    // ends without it, and the old picture stays.
    if (!IsLoggedIn()) return;
    query(*this, picturePath("me"), [this, callback](const HttpResponse& response) {
        engine::log::info("LoadSelfProfilePicture");
        const auto picture = pictureOf(response);
        if (!picture) return;
        profilePicture = picture;
        if (callback) callback();
    });
}

void FacebookManager::SignOut() {
    // Emptying the id is what makes IsLoggedIn false, which stops later loads that check it.
    identity() = {};
    profilePicture = nullptr;
    facebookFriends.clear();
}

void FacebookManager::LoadFacebookFriends(FacebookFriend::Callback onScores, FacebookFriend::Callback onPicture) {
    if (!IsLoggedIn()) return;
    query(*this, "/me/friends?fields=id,first_name&limit=100",
          [this, onScores, onPicture](const HttpResponse& response) {
              engine::log::info("GetFriendsCallback");
              const auto result = resultOf(response);
              if (!result) return;
              for (const Json& entry : member(*result, "data")) {
                  const std::string id = textOf(entry, "id");
                  if (id.empty()) continue;
                  // Added before the loads start, since findFriend has to find the entry when the
                  // picture arrives. The digest is stored, while the loads are given the plain id.
                  AddFacebookFriend({platform::md5(id), textOf(entry, "first_name")});
                  loadFriendDataFromServerCommand->Execute(id, onScores);
                  LoadFacebookFriendProfilePicture(id, onPicture);
              }
          });
}

void FacebookManager::LoadFacebookFriendProfilePicture(const std::string& facebookID,
                                                       FacebookFriend::Callback callback) {
    if (!IsLoggedIn()) return;
    query(*this, picturePath(facebookID), [this, facebookID, callback](const HttpResponse& response) {
        if (auto picture = pictureOf(response)) SetFacebookFriendProfilePicture(facebookID, picture, callback);
    });
}

void FacebookManager::SetFacebookFriendProfilePicture(const std::string& facebookID, engine::SpriteRef sprite,
                                                      const FacebookFriend::Callback& callback) {
    // The friend may have left the list since the query was sent, for example through SignOut, and
    // the picture is then dropped.
    FacebookFriend* found = findFriend(facebookID);
    if (!found) return;
    found->SetProfilePicture(std::move(sprite));
    if (callback) callback(*found);
}

bool FacebookManager::AddFacebookFriendScore(const std::string& fbid_md5, std::string_view rawText,
                                             const FacebookFriend::Callback& callback) {
    // By index, since the callback may change the list.
    for (std::size_t i = 0; i < facebookFriends.size(); ++i) {
        FacebookFriend& candidate = facebookFriends[i];
        // There is no early exit after a match: every entry with this digest gets the scores. An
        // unknown digest changes nothing and still returns true.
        if (candidate.GetFacebookID() != fbid_md5) continue;
        // All matches parse the same text, so a broken reply is refused at the first one, before
        // any scores have changed.
        if (!candidate.AddScoresFromServerData(rawText)) return false;
        if (callback) callback(candidate);
    }
    return true;
}

const FacebookFriend* FacebookManager::GetFacebookFriendByID(const std::string& facebookID) {
    const FacebookFriend* found = findFriend(facebookID);
    return found && !found->GetFacebookName().empty() ? found : nullptr;
}

FacebookFriend* FacebookManager::findFriend(const std::string& facebookID) {
    // Stored ids are digests, so the plain id is hashed before the comparison. Passing a digest
    // here would find nobody.
    const auto found = std::ranges::find(facebookFriends, platform::md5(facebookID), &FacebookFriend::GetFacebookID);
    return found == facebookFriends.end() ? nullptr : &*found;
}

void FacebookManager::InviteFriends() {
    // The filter offers people who do not have the game yet, whereas AskForLife picks from those
    // who do.
    platform::social().appRequest(
        {.message = "Please check out this game!!", .filter = "app_non_users", .title = "Invite Friends"});
}

void FacebookManager::AskForLife() {
    platform::social().appRequest(
        {.message = "Please send me a life!", .filter = "app_users", .data = kAskForLife, .title = "Ask for Life"});
}

void FacebookManager::SendLife(const std::vector<std::string>& ids) {
    platform::social().appRequest(
        {.message = "Sending you a life!", .recipients = ids, .data = kSendLife, .title = "Sending a Life"});
}

void FacebookManager::GetAppRequests(engine::Callback callback) {
    if (!IsLoggedIn()) return;
    query(*this, "/me/apprequests", [this, callback](const HttpResponse& response) {
        engine::log::info("GetGameRequestsCallback");
        const auto result = resultOf(response);
        if (!result || !member(*result, "data").is_array()) return;
        for (const Json& entry : member(*result, "data")) {
            const auto request = requestOf(entry);
            // The list is kept between calls, so the id check lets a repeated fetch add only
            // requests that are not in it yet.
            if (request &&
                std::ranges::count(facebookAppRequests, request->requestid, &FacebookAppRequest::requestid) == 0) {
                facebookAppRequests.push_back(*request);
            }
        }
        if (callback) callback();
    });
}

void FacebookManager::DeleteAppRequest(const std::string& requestId) {
    const auto request =
        platform::social().graphRequest(GraphUtil::GetObjectPath(requestId), platform::HttpMethod::Delete);
    // A failure is only logged, and the caller is not told.
    platform::http().send(*this, request, [requestId](const HttpResponse& response) {
        if (response.ok()) {
            engine::log::info("{} deleted", requestId);
        } else {
            engine::log::error("[FacebookManager] {}", response.error);
        }
    });
}

void FacebookManager::AcceptRequestsAndSends(const std::vector<std::string>& ids) {
    SendLife(ids);
    for (const std::string& id : ids) DeleteAppRequest(id);
}

}  // namespace quillo
