#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace quillo {

/// A friend who plays the game. Only the digest of the friend's Facebook id is kept.
class FacebookFriend {
public:
    using Callback = std::function<void(const FacebookFriend&)>;

    FacebookFriend(std::string idDigest, std::string name) : fbid_md5(std::move(idDigest)), fbname(std::move(name)) {}

    const std::string& GetFacebookID() const { return fbid_md5; }
    const std::string& GetFacebookName() const { return fbname; }
    const engine::SpriteRef& GetProfilePicture() const { return profilePicture; }
    void SetProfilePicture(engine::SpriteRef sprite) { profilePicture = std::move(sprite); }

    /// Takes in the game server's level scores; a level's latest entry holds. False, with no change, for a broken
    /// reply.
    bool AddScoresFromServerData(std::string_view rawText);

    /// 0 for a level without a score.
    int GetScore(int level) const;

    /// -1 without any score.
    int GetHighestLevel() const { return scoreMap.empty() ? -1 : scoreMap.rbegin()->first; }

private:
    struct Result {
        int score;
        int stars;
    };

    std::string fbid_md5;
    std::string fbname;
    engine::SpriteRef profilePicture;
    std::map<int, Result> scoreMap;
};

}  // namespace quillo
