#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "online/server/load_from_server_commands.h"
#include "online/social/facebook_app_request.h"
#include "online/social/facebook_friend.h"

namespace quillo {

/// The player's Facebook identity, friends and requests. It lives for the whole run, and so do its queries: wrap a
/// callback that refers to anything shorter-lived in `engine::guarded`. Every callback may be empty.
class FacebookManager final : public engine::Object {
public:
    void inject(engine::Injector& injector);

    // The player. The id and the name are empty until GetSelfID has succeeded in this run.
    static const std::string& fbid();
    static const std::string& fbname();
    static bool IsLoggedIn() { return !fbid().empty(); }
    const engine::SpriteRef& GetProfilePicture() const { return profilePicture; }

    /// Fetches the id and the name, and starts loading the server's copy of the player's economy.
    void GetSelfID(engine::Callback callback = {}, engine::Callback failedCallback = {});
    void LoadSelfProfilePicture(engine::Callback callback = {});
    void SignOut();

    // Friends.
    void LoadFacebookFriends(FacebookFriend::Callback onScores, FacebookFriend::Callback onPicture);
    void LoadFacebookFriendProfilePicture(const std::string& facebookID, FacebookFriend::Callback callback);
    void SetFacebookFriendProfilePicture(const std::string& facebookID, engine::SpriteRef sprite,
                                         const FacebookFriend::Callback& callback);
    /// False for a broken reply.
    bool AddFacebookFriendScore(const std::string& fbid_md5, std::string_view rawText,
                                const FacebookFriend::Callback& callback);
    void AddFacebookFriend(FacebookFriend facebookFriend) { facebookFriends.push_back(std::move(facebookFriend)); }
    const std::deque<FacebookFriend>& GetFacebookFriends() const { return facebookFriends; }
    /// None also for a friend without a name.
    const FacebookFriend* GetFacebookFriendByID(const std::string& facebookID);

    // Requests to friends.
    void InviteFriends();
    void AskForLife();
    void SendLife(const std::vector<std::string>& ids);

    // Requests from friends.
    void GetAppRequests(engine::Callback callback = {});
    const std::vector<FacebookAppRequest>& GetFacebookAppRequests() const { return facebookAppRequests; }
    void DeleteAppRequest(const std::string& requestId);
    void AcceptRequestsAndSends(const std::vector<std::string>& ids);

private:
    FacebookFriend* findFriend(const std::string& facebookID);

    engine::SpriteRef profilePicture;
    std::deque<FacebookFriend> facebookFriends;
    std::vector<FacebookAppRequest> facebookAppRequests;

    LoadSelfDataFromServerCommand* loadSelfDataFromServerCommand = nullptr;
    LoadFriendDataFromServerCommand* loadFriendDataFromServerCommand = nullptr;
};

}  // namespace quillo
