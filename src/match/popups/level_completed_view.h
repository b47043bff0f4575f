#pragma once

#include "core/popups/popup_view.h"
#include "engine/routine/routine.h"

namespace quillo {

namespace engine {
class Label;
}

class AudioSFX;
class FriendScoreSectionView;
class MatchViewInterface;
class ModelInterface;
class QuilloTextLocalization;
class StatsManager;

/// Celebrates a win and counts the moves that were left into coins. The win has been paid before it opens.
class LevelCompletedView final : public PopupView {
public:
    void inject(engine::Injector& in) override;
    void describe(engine::Fields& fields) override;

    void SetLevel(int level);
    void SetLevelReward(int reward);
    void SetRemainingMoves(int moves) { remainingMoves = moves; }
    void SetBeans(int count);
    /// Changes only the number shown.
    void AddCoins(int amount);
    /// Pays the bonus of an advert, and goes on as the next button does.
    void AddADCoins(int amount);

    void Show(engine::Callback callback = {}) override;
    void OnNext();

private:
    void onStart() override;
    engine::Routine countCoins();

    ModelInterface* modelInterface = nullptr;
    MatchViewInterface* viewInterface = nullptr;
    StatsManager* statsManager = nullptr;
    Player* player = nullptr;

    engine::Handle<QuilloTextLocalization> levelText;
    engine::Handle<engine::Node> coins;
    engine::Handle<engine::Label> coinsAmount;
    engine::Handle<engine::Node> beans;
    engine::Handle<engine::Label> beansAmount;
    engine::Handle<engine::Node> gHeader;
    engine::Handle<AudioSFX> audioAddCoins;
    /// The score strip, which nothing fills yet.
    engine::Handle<FriendScoreSectionView> friendScoreSectionView;

    int levelNumber = 0;
    int levelCoinReward = 0;
    int remainingMoves = 0;
    bool canBeDismissed = false;
};

}  // namespace quillo
