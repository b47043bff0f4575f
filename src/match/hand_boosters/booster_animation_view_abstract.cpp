/*
 * Shows the animation of a hand booster's tool when the shared subject enters the state for its
 * type. onCreate attaches the view and hides the tool, and Update then plays it, moving it to the
 * target cell first if the place asks for that.
 */
#include "match/hand_boosters/booster_animation_view_abstract.h"

#include "core/audio/audio_sfx.h"
#include "engine/audio/audio_source.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/scene/stage.h"
#include "engine/skeleton/skeleton.h"
#include "match/board_screen.h"
#include "match/hand_boosters/hand_booster_subject.h"

namespace quillo {

void BoosterAnimationViewAbstract::inject(engine::Injector& in) {
    in(handBoosterSubject);
}

void BoosterAnimationViewAbstract::describe(engine::Fields& fields) {
    fields.required("skeletonGraphic", skeletonGraphic);
    fields.field("audioSource", audioSource);
}

void BoosterAnimationViewAbstract::onCreate() {
    handBoosterSubject->Attach(this);
    skeletonGraphic->node().setActive(false);
}

void BoosterAnimationViewAbstract::Update(ObservationSubjectInterface* /*theChangedSubject*/) {
    using State = HandBoosterSubject::State;
    // The subject serves several booster types, so a view ignores changes meant for another and
    // any state but ENTER.
    if (handBoosterSubject->GetState() != State::ENTER || handBoosterSubject->GetBoosterType() != boosterType) return;

    engine::Node& tool = skeletonGraphic->node();
    if (const auto* gridView = engine::stage().find<BoardScreen>(); gridView && place == Place::TargetCell) {
        tool.setWorldPosition(gridView->cellPosition(handBoosterSubject->GetTargetCell()));
    }
    tool.setActive(true);
    const auto use = skeletonGraphic->play(actionName);
    use->completed.subscribe(tool, [&tool] { tool.setActive(false); });
    if (audioSource && !AudioSFX::muted()) audioSource->play();
    // EXIT comes halfway: with an animation of 1.2 seconds it is set after 0.6, while the tool
    // stays visible until the end.
    engine::after(*this, use->duration() / 2, [this] { handBoosterSubject->SetState(State::EXIT); });
}

}  // namespace quillo
