/*
 * Plays the rival's skeleton animations and throws cages at board pieces. Animate maps a state to
 * a clip, and playOnce returns him to the idle loop after a single clip. Defeat is final: it sets
 * a flag that is checked before any later state. SpreadCages works apart from these states and
 * needs gridView to be set from outside.
 */
#include "match/hud/hunter_view.h"

#include "core/audio/audio_sfx.h"
#include "core/util/vosk_util.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/fields.h"
#include "engine/routine/routine.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"

namespace quillo {
namespace {

// Scaling and moving share this duration, so a cage reaches its normal size as it lands.
constexpr float CAGE_SPREADING_DURATION = 0.5f;
constexpr Vec2 kCageStart{-5, 304};
constexpr Vec2 kCageStartScale{3.62f, 4.02f};
/// How far into the second attack its blow lands.
constexpr float kSecondAttackImpact = 0.9f;

}  // namespace

void HunterView::describe(engine::Fields& fields) {
    fields.required("skeletonGraphic", skeletonGraphic);
    fields.field("sfxHit", sfxHit);
    fields.field("sfxLaugh", sfxLaugh);
    fields.field("cageTemplate", cageTemplate);
}

void HunterView::Animate(State state, const engine::Callback& callBack) {
    // Callers waiting for an animation still get their callback, so they don't hang on a rival who
    // no longer moves.
    if (defeated) return VoskUtil::Call(callBack);
    switch (state) {
        case State::IDLE:
            skeletonGraphic->play("idle", true);
            break;
        case State::LAUGH:
            playOnce("Laugh Intro", sfxLaugh, callBack);
            break;
        case State::DAMAGE:
            playOnce("damage", sfxHit, callBack);
            break;
        case State::ATTACK_01:
            playOnce("Attack", nullptr, callBack);
            break;
        case State::ATTACK_02:
            // No completion callback is given here, because the timer below reports the blow
            // before the clip ends. For a clip of 2 seconds it fires after 1.8.
            playOnce("Attack2", nullptr, {});
            if (callBack) engine::after(*this, kSecondAttackImpact * skeletonGraphic->duration("Attack2"), callBack);
            break;
        case State::DEFEAT:
            defeated = true;
            skeletonGraphic->play("fall down");
            skeletonGraphic->queue("knocked out", true);
            break;
    }
}

void HunterView::playOnce(std::string_view animation, engine::AudioSource* sound, const engine::Callback& onComplete) {
    const auto entry = skeletonGraphic->play(animation);
    // Subscribed on this clip's own entry, so the idle loop queued next does not trigger the
    // callback.
    if (onComplete) entry->completed.subscribe(*this, onComplete);
    skeletonGraphic->queue("idle", true);
    if (sound && !AudioSFX::muted()) sound->play();
}

void HunterView::SpreadCages(std::span<const Token> elementTokenList, const engine::Callback& callBack) {
    if (!gridView || !cageTemplate) return;
    for (const Token token : elementTokenList) {
        const engine::Node* piece = gridView->getElement(token);
        // A token without a piece on the board gets no cage and no callback.
        if (!piece) continue;
        engine::Node& cage = engine::instantiate(*cageTemplate, &gridView->node());
        cage.setLocalPosition(kCageStart);
        cage.setLocalScale(kCageStartScale);
        tween::scale(cage, 1, CAGE_SPREADING_DURATION).ease(Ease::InBack);
        // The callback is copied into each cage's tween, so it runs once per cage; the cage is
        // destroyed only afterwards.
        tween::move(cage, piece->worldPosition(), CAGE_SPREADING_DURATION).onComplete([&cage, callBack] {
            VoskUtil::Call(callBack);
            cage.destroy();
        });
    }
}

}  // namespace quillo
