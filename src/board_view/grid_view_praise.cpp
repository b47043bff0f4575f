/*
 * Turns the length of a cascade into sound and praise, and shows the win banner. The index of the
 * current match sound doubles as the cascade's rung: IncreaseMatchSFX raises it, and enabling the
 * grid reads it, resets it and chooses a banner. The banners all go through popUp, which animates
 * one label and then runs a callback to hide it.
 */
#include <algorithm>

#include "board/element_kinds.h"
#include "board_view/grid_view.h"
#include "core/audio/audio_sfx.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"

namespace quillo {
namespace {

// The rungs from which a cascade is praised.
constexpr int kGoodRung = 4;
constexpr int kExcellentRung = 6;
constexpr int kAmazingRung = 8;

}  // namespace

void GridView::PlaySFX(engine::AudioSource* source) {
    if (source && !AudioSFX::muted()) source->play();
}

// The same sound starts again only if it has stopped or has played for over 0.1 s, so that many
// pieces cleared at once do not keep restarting it.
void GridView::PlayMatchSFX() {
    constexpr float kShortestRepeat = 0.1f;
    engine::AudioSource* sound = sfxMatches.empty() ? nullptr : sfxMatches[matchSFXIndex].get();
    if (sound && (!sound->isPlaying() || sound->playedFor() > kShortestRepeat)) PlaySFX(sound);
}

// Stops at the last sound, which keeps the index valid for PlayMatchSFX. It also caps the rung:
// kAmazingRung, 8, can be reached this way with nine sounds or more.
void GridView::IncreaseMatchSFX() {
    if (matchSFXIndex + 1 < std::ssize(sfxMatches)) ++matchSFXIndex;
}

// An empty result means that the type is no booster; ClearElement then falls back to the match
// sound.
std::optional<GridView::BoosterSounds> GridView::boosterSounds(ElementType type) const {
    switch (type) {
        case ElementType::BOOSTER_STRIPE_HORIZONTAL:
        case ElementType::BOOSTER_STRIPE_VERTICAL:
        case ElementType::BOOSTER_DIAGONALS:
        case ElementType::BOOSTER_SUPER_COLOR:
            return BoosterSounds{sfxBombCreated, sfxStripeActivated};
        case ElementType::BOOSTER_SQUARE:
            return BoosterSounds{sfxBombCreated2, sfxSQUAREUser};
        case ElementType::BOOSTER_FLYER:
            return BoosterSounds{sfxBombCreated2, flyerDrop};
        default:
            return std::nullopt;
    }
}

void GridView::playMadeSound(ElementType type) const {
    if (const auto sounds = boosterSounds(type)) PlaySFX(sounds->made);
}

void GridView::OnGridEnabled(bool enabled) {
    gridIsEnabled = enabled;
    if (!enabled) return;
    // Read before the reset, which would otherwise wipe out the rung.
    const int rung = matchSFXIndex;
    ResetMatchSFX();
    if (rung < kGoodRung) return;
    const Banner* const good[] = {&cool, &goodMove, &awesome};
    // The highest threshold is tested first: 8 gives amazing, 7 gives excellent, and 4 or 5 gives
    // one of the three good banners at random.
    const Banner* praise = rung >= kAmazingRung ? &amazing : rung >= kExcellentRung ? &excellent : nullptr;
    if (!praise) praise = good[engine::presentationRandom().range(0, static_cast<int>(std::size(good)))];
    popUp(*praise, 1, [text = praise->text] { text->setActive(false); });
}

engine::Wait GridView::ShowYouWin() {
    constexpr float kBannerScale = 1.4f;
    // The last cascade's praise would show through the banner.
    for (const Banner* praise : {&cool, &goodMove, &awesome, &excellent, &amazing}) {
        // Killing the tween stops the praise midway, so its label has to be hidden by hand.
        tween::kill(*praise->text);
        praise->text->setActive(false);
    }
    WinParticles->setActive(true);
    popUp(youWin, kBannerScale, [this] {
        SetYouWinVisible(false);
        WinParticles->setActive(false);
    });
    // The wait holds a handle, so it also ends if the board is destroyed. It must come after
    // popUp, which makes the label visible; before that the condition would already be met.
    return engine::until([board = engine::Handle(this)] { return !board || !board->IsYouWinVisible(); });
}

void GridView::SetYouWinVisible(bool visible) {
    youWin.text->setActive(visible);
}

bool GridView::IsYouWinVisible() const {
    return youWin.text->activeSelf();
}

// The label grows for 0.3 s, plays its sound at full size, stays for 0.3 s and shrinks for 0.3 s,
// so onGone runs after 0.9 s.
void GridView::popUp(const Banner& banner, float scale, Callback onGone) {
    constexpr float kStepDuration = 0.3f;
    engine::Node& text = *banner.text;
    tween::kill(text);
    // Set to zero before the label is activated, so that it does not flash at its old size.
    text.setLocalScale(0);
    text.setActive(true);
    tween::sequence(text)
        .ownedBy(*this)
        .append(tween::scale(text, scale, kStepDuration).ease(Ease::OutBack))
        .callback([sound = banner.sound] { PlaySFX(sound); })
        .interval(kStepDuration)
        .append(tween::scale(text, 0, kStepDuration).ease(Ease::InBack))
        .onComplete(std::move(onGone));
}

}  // namespace quillo
