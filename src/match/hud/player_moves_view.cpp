/*
 * Shows the moves left and marks changes to them with effects. onPlayerMovesChanged compares the
 * new count with the last one to choose between a sparkle and the warning banner, then stores it.
 * StartCoinFlight sends a pooled coin from the counter and sparkles again where it lands. The
 * effects are optional: without a pool or a free object the counter still works.
 */
#include "match/hud/player_moves_view.h"

#include "core/audio/audio_manager.h"
#include "core/util/vosk_util.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "match/hud/move_particles.h"
#include "match/hud/reward_coins.h"

namespace quillo {
namespace {

constexpr int kWarningMoves = 5;
constexpr float kBannerScaleSeconds = 0.3f;
constexpr float kBannerHoldSeconds = 0.5f;
/// The height, in world units, towards which a flying coin bends.
constexpr float kCoinArcHeight = 5;

void sparkleAt(Vec2 worldPosition) {
    // The pool may not exist or may have nothing to give; both cases end here without an effect.
    engine::Node* effect = MoveParticles::instance ? MoveParticles::instance->GetPooledObject() : nullptr;
    if (!effect) return;
    effect->setWorldPosition(worldPosition);
    effect->setActive(true);
    if (auto* particles = effect->get<engine::ParticleSystem>()) particles->restart();
}

}  // namespace

void PlayerMovesView::describe(engine::Fields& fields) {
    fields.required("text", text);
    fields.field("gFiveMovesLeft", gFiveMovesLeft);
}

void PlayerMovesView::onPlayerMovesChanged(int playerMoves, bool moveByPlayer) {
    // A gain of exactly one move sparkles and rules out the warning: 4 to 5 sparkles, while 6 to 5
    // by the player warns.
    if (playerMoves - 1 == lastMovesAmount) {
        PlayParticle();
    } else if (playerMoves == kWarningMoves && moveByPlayer) {
        AudioManager::Play(SFX::Type::FiveMoveLeft);
        PlayFiveMovesLeft();
    }
    lastMovesAmount = playerMoves;
    VoskUtil::ChangeText(text, playerMoves);
}

void PlayerMovesView::PlayParticle() {
    sparkleAt(text->node().worldPosition());
}

void PlayerMovesView::PlayFiveMovesLeft() {
    // The banner's active flag doubles as the record that it has not played yet; the callback
    // below clears it.
    if (!gFiveMovesLeft || !gFiveMovesLeft->activeSelf()) return;
    engine::Node& banner = *gFiveMovesLeft;
    tween::sequence(banner)
        .append(tween::scale(banner, 1, kBannerScaleSeconds).ease(Ease::OutBack))
        .interval(kBannerHoldSeconds)
        .append(tween::scale(banner, 0, kBannerScaleSeconds).ease(Ease::InBack))
        .callback([&banner] {
            banner.setLocalPosition(vTextPosOutsideScreen);
            banner.setActive(false);
        });
}

void PlayerMovesView::StartCoinFlight(Vec2 endPosition, engine::Callback onComplete) {
    PlayParticle();
    // Holds its data by value because it may run after this function has returned.
    const auto land = [endPosition, onComplete = std::move(onComplete)] {
        sparkleAt(endPosition);
        VoskUtil::Call(onComplete);
    };
    engine::Node* coin = RewardCoins::instance ? RewardCoins::instance->GetPooledObject() : nullptr;
    // Without a coin the landing happens at once, so onComplete still runs.
    if (!coin) return land();
    coin->setActive(true);
    // The control point lies straight above or below the end, so the coin travels sideways first
    // and then bends towards its goal.
    coin->get<RewardCoin>()->Init(text->node().worldPosition(), {endPosition.x, kCoinArcHeight}, endPosition, land);
}

}  // namespace quillo
