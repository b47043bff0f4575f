/*
 * Plays the opening of a gift box as one timed sequence. The tap moves the box, starts its "open"
 * animation and launches the reveal routine, which lights the shines, throws the items onto a
 * grid, fires the confetti and lastly brings in the button. The item throws run on timers of their
 * own, so they overlap with the confetti.
 */
#include "rooms/gifts/coin_quest_congrats_view.h"

#include "board_view/skeletons/skeleton_player_with_interval.h"
#include "core/audio/audio_sfx.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace quillo {

namespace {

using engine::Ease;

void playUnlessMuted(engine::AudioSource& source) {
    if (!AudioSFX::muted()) source.play();
}

}  // namespace

void CoinQuestCongratsView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.required("skeletonGraphic", skeletonGraphic);
    fields.field("gShines", gShines);
    fields.field("gItems", gItems);
    fields.required("gButton", gButton);
    fields.field("psConfettis", psConfettis);
    fields.required("gDescription", gDescription);
    fields.required("sfxOpen", sfxOpen);
    fields.field("sfxMatches", sfxMatches);
    fields.handler("OnGiftBoxClicked", this, &CoinQuestCongratsView::OnGiftBoxClicked);
}

void CoinQuestCongratsView::OnGiftBoxClicked() {
    constexpr Vec2 kOpenBoxPosition{0, -620};
    // Sets the flag and reads its old value in one step, so a second tap cannot start another
    // reveal.
    if (std::exchange(opened, true)) return;
    gDescription->setActive(false);
    engine::Node& box = skeletonGraphic->node();
    if (auto* idling = box.get<SkeletonUiPlayerWithInterval>()) idling->StopAnimation();
    tween::moveLocal(box, kOpenBoxPosition, 0.25f);
    skeletonGraphic->play("open");
    engine::startRoutine(*this, reveal());
}

// The shines light up 1 s after the tap and the first item flies at 1.15 s. With three confetti
// effects, the button starts to grow at 1.15 + 3 * 0.5 + 0.75 = 3.4 s.
engine::Routine CoinQuestCongratsView::reveal() {
    constexpr float kItemInterval = 0.25f;
    constexpr float kConfettiInterval = 0.5f;
    co_await engine::seconds(1);
    playUnlessMuted(*sfxOpen);
    lightShines();

    co_await engine::seconds(0.15f);
    for (int i = 0; i < std::ssize(gItems); ++i) {
        engine::after(*this, kItemInterval * static_cast<float>(i), [this, i] { throwItem(i); });
    }
    for (const auto& confetti : psConfettis) {
        co_await engine::seconds(kConfettiInterval);
        confetti->play();
    }
    co_await engine::seconds(0.75f);
    tween::scale(*gButton, 1, 0.25f).ease(Ease::OutBack);
}

void CoinQuestCongratsView::lightShines() {
    struct Shine {
        float scale;
        float alpha;
    };
    constexpr Shine kShines[] = {{1.8f, 0.375f}, {1.5f, 0.75f}, {1.2f, 1}};
    constexpr float kSeconds = 0.5f;
    for (std::size_t i = 0; i < gShines.size(); ++i) {
        // A shine beyond the third takes the first entry, so the index stays within the table.
        const Shine& shine = kShines[i < std::size(kShines) ? i : 0];
        tween::scale(*gShines[i], shine.scale, kSeconds).ease(Ease::OutBack);
        for (engine::Image* image : gShines[i]->getAllInChildren<engine::Image>()) {
            tween::color(*image, {1, 1, 0, shine.alpha}, kSeconds);
        }
    }
}

// Places fill row by row, three to a row: index 4 is column 1, row 1, and lands at (0, 200).
void CoinQuestCongratsView::throwItem(int index) {
    constexpr int kColumns = 3;
    constexpr Vec2 kFirstPlace{-400, 600};
    constexpr Vec2 kPitch{400, -400};
    if (index < std::ssize(sfxMatches)) playUnlessMuted(*sfxMatches[index]);
    const Vec2 place = kFirstPlace + kPitch * Vec2(index % kColumns, index / kColumns);
    engine::Node& item = *gItems[index];
    tween::scale(item, 1, 0.4f);
    tween::moveLocalX(item, place.x, 1);
    // Only the vertical move has OutBack, so the item overshoots in height and not sideways.
    tween::moveLocalY(item, place.y, 1).ease(Ease::OutBack);
}

void CoinQuestCongratsView::OnCancel(engine::Callback callback) {
    GemMeterExecutePendingAnimationIfAny();
    Hide(std::move(callback));
}

}  // namespace quillo
