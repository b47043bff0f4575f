/*
 * Shows the reward for a win and turns the leftover moves into coins on screen, one by one. The
 * setters supply the figures, then Show opens the popup and starts countCoins, which sends out a
 * coin flight per move; each flight raises the displayed total through AddCoins. The player's
 * balance changes only in AddADCoins. OnNext brings up the loading screen and leaves for the room.
 */
#include "match/popups/level_completed_view.h"

#include <cmath>

#include "core/audio/audio_sfx.h"
#include "core/loading/loading_view.h"
#include "core/localization/quillo_text_localization.h"
#include "core/player/player.h"
#include "core/popups/quillo_shroud_view.h"
#include "core/services/stats_manager.h"
#include "core/util/saturated.h"
#include "core/util/vosk_util.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "match/level/game_over_command.h"
#include "match/match_view_interface.h"
#include "match/model_interface.h"
#include "online/friend_scores/friend_score_section_view.h"

namespace quillo {
namespace {

constexpr float kHeaderDelay = 0.1f;
constexpr float kHeaderSeconds = 0.5f;
// Half as long again as the opening, so that the count starts on a popup that is already open.
constexpr float kCountDelay = PopupView::OPENING_DURATION * 1.5f;
/// The count takes this long, times the root of the number of moves.
constexpr float kCountSeconds = 0.5f;

}  // namespace

void LevelCompletedView::inject(engine::Injector& in) {
    PopupView::inject(in);
    in(modelInterface);
    in(viewInterface);
    in(statsManager);
    in(player);
}

void LevelCompletedView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.required("levelText", levelText);
    fields.required("coins", coins);
    fields.field("coinsAmount", coinsAmount);
    fields.field("beans", beans);
    fields.field("beansAmount", beansAmount);
    fields.required("gHeader", gHeader);
    fields.field("audioAddCoins", audioAddCoins);
    fields.field("friendScoreSectionView", friendScoreSectionView);
    fields.handler("OnNext", this, &LevelCompletedView::OnNext);
}

void LevelCompletedView::SetLevel(int level) {
    levelNumber = level;
    levelText->SetText("Level {0}", level);
    if (level == 1) statsManager->logConversion(StatsManager::StatsConversions::FINISH_LEVEL_1);
}

// Replaces the running total, so a call made once the count has begun would drop the coins added
// so far.
void LevelCompletedView::SetLevelReward(int reward) {
    levelCoinReward = reward;
    VoskUtil::ChangeText(coinsAmount, reward);
}

void LevelCompletedView::SetBeans(int count) {
    VoskUtil::SetActive(beans, count > 0);
    VoskUtil::ChangeText(beansAmount, count);
}

void LevelCompletedView::AddCoins(int amount) {
    SetLevelReward(saturatedSum(levelCoinReward, amount));
}

void LevelCompletedView::AddADCoins(int amount) {
    player->AddCoins(amount);
    OnNext();
}

void LevelCompletedView::Show(engine::Callback callback) {
    // Set before the popup opens; until then OnNext ignores a press.
    canBeDismissed = true;
    PopupView::Show(std::move(callback));
    engine::startRoutine(*this, countCoins());
}

void LevelCompletedView::OnNext() {
    if (!canBeDismissed) return;
    if (levelNumber == 1) statsManager->logConversion(StatsManager::StatsConversions::COLLECT_REWARD_1);
    LoadingView::SetVisible(true);
    // The lambda copies the model pointer rather than capturing this, so it does not depend on the
    // view when it runs.
    OnCancel([model = modelInterface] { model->rollbackLevel(); });
}

// The share is kept, so the board stays dimmed until the scene is gone.
void LevelCompletedView::onStart() {
    QuilloShroudView::FadeIn(engine::guarded(
        *this, [this] { tween::scale(*gHeader, 1, kHeaderSeconds).delay(kHeaderDelay).ease(Ease::OutBack); }));
}

engine::Routine LevelCompletedView::countCoins() {
    co_await engine::seconds(kCountDelay);
    if (audioAddCoins) audioAddCoins->PlaySound();
    // Dividing by the root keeps long counts short: 4 moves wait 0.25 s each, 1 s in all, while 25
    // moves wait 0.1 s each, 2.5 s in all. The floor of 1 avoids a division by zero when no move
    // is left.
    const float interval = kCountSeconds / std::sqrt(static_cast<float>(std::max(remainingMoves, 1)));
    while (remainingMoves > 0) {
        // The coins are added when the flight reports back, while the move comes off the counter
        // below, so the loop does not wait for one flight before it sends the next.
        viewInterface->StartCoinFlight(coins->worldPosition(), engine::guarded(*this, [this] {
                                           AddCoins(GameOverCommand::kCoinsPerRemainingMove);
                                       }));
        viewInterface->onPlayerMovesChanged(--remainingMoves, false);
        co_await engine::seconds(interval);
    }
}

}  // namespace quillo
