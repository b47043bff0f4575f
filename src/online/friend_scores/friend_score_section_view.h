#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/inject/view.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"

namespace quillo {

namespace engine {
class ScrollView;
}

class FacebookManager;
class FriendScoreView;

/// A strip of cards that ranks the player's score on a level among those of the game's characters and of friends.
class FriendScoreSectionView final : public engine::View {
public:
    static constexpr int kNoRank = std::numeric_limits<int>::max();

    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;

    /// Fills the strip; the player is in it only with a score above 0. A level without character scores stays empty.
    void Init(int levelNumber, int playerScore);

    /// Fills the strip with the old score and plays the climb to the new one. Returns the new rank, or kNoRank.
    int Init(int levelNumber, int oldScore, int newScore);

    void AddFriend(std::string name, const engine::SpriteRef& avatar, int score, bool isSelf);

    /// Highest first; equal scores stay in the order they were added.
    void SortFriends();

    /// From 1; -1 when the player has no card.
    int GetPlayerSelfRank() const;
    void FocusPlayerSelf();

    /// Returns the rank that the new score earns.
    int Animate(int oldScore, int newScore);

    /// Scroll positions run from 0 at the first card to 1 at the last; this one may lie beyond.
    float GetScrollPositionForRank(int rank) const;
    float ScrollPosition() const;
    void SetScrollPosition(float position);

private:
    bool addCharacters(int levelNumber);
    void addPlayer(int score);
    void addFacebookFriends(int levelNumber);
    float scrollRange() const;
    engine::Routine climb(engine::Handle<FriendScoreView> own, int targetRank, int oldScore, int newScore);
    void slideCardsIntoPlace(FriendScoreView& own, int targetRank);

    FacebookManager* facebookManager = nullptr;
    engine::Handle<engine::ScrollView> scrollRect;
    engine::Handle<engine::Node> gContent;
    std::vector<engine::SpriteRef> botSprites;  ///< by character; the last is also the player's default
    std::vector<engine::Handle<FriendScoreView>> friendScoreViews;
};

}  // namespace quillo
