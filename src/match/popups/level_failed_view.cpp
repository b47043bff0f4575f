/*
 * Charges for a failed level and plays the change in lives on a row of hearts. ShowOnOpen runs the
 * escape command and then shows the level and the lives; once onStart has attached the view,
 * changes of the life subject arrive through Update, and both routes meet in UpdateLife. A replay
 * takes two steps: OnReplay only asks the model, and Replay hides the popup and restarts the
 * level.
 */
#include "match/popups/level_failed_view.h"

#include "core/loading/loading_view.h"
#include "core/localization/composite_format.h"
#include "core/localization/quillo_localization.h"
#include "core/player/player.h"
#include "core/player/player_subjects.h"
#include "core/util/vosk_util.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match/level/level_escape_command.h"
#include "match/model_interface.h"

namespace quillo {
namespace {

constexpr float kLossDelay = 0.35f;
constexpr float kHeartSeconds = 1;

/// At 0 a heart is whole; at 1 it has swollen to twice its size and faded away.
void dissolve(engine::Image& heart, float amount) {
    heart.setAlpha(1 - amount);
    heart.node().setLocalScale(1 + amount);
    heart.node().setActive(amount < 1);
}

engine::Tween animate(engine::Image& heart, float from, float to) {
    // The starting look is applied at once, so the heart is already right while a delay added by
    // the caller runs.
    dissolve(heart, from);
    return tween::value(heart, from, to, kHeartSeconds, [&heart](float amount) { dissolve(heart, amount); })
        .ease(Ease::Linear);
}

}  // namespace

void LevelFailedView::inject(engine::Injector& in) {
    PopupView::inject(in);
    in(modelInterface);
    in(playerLife);
    in(levelEscapeCommand);
}

void LevelFailedView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.field("levelText", levelText);
    fields.field("hearts", hearts);
    fields.handler("OnReplay", this, &LevelFailedView::OnReplay);
    fields.handler("OnQuit", this, &LevelFailedView::OnQuit);
}

void LevelFailedView::ShowOnOpen(Player& player, const PopupArgument& /*argument*/, engine::Callback /*onShown*/) {
    // Has to come before Lives() is read, so that the number shown already includes the loss.
    levelEscapeCommand->Execute();
    Show(player.LevelNumber, player.Lives());
}

void LevelFailedView::Show(int levelNumber, int life) {
    VoskUtil::ChangeText(levelText, formatText(QuilloLocalization::GetString("Level {0}"), levelNumber));
    UpdateLife(life);
    Show();
}

void LevelFailedView::Hide(engine::Callback callback) {
    LoadingView::SetVisible(true);
    PopupView::Hide(std::move(callback));
}

void LevelFailedView::UpdateLife(int life) {
    // As prevLife starts at 5, a first call with 5 leaves the hearts as the template has them.
    if (life == prevLife) return;
    // The exchange stores the new count and hands back the old one. Going from 5 to 4, the heart
    // at index 4 dissolves after the delay; going from 3 to 4, the one at index 3 shrinks back
    // into place. In a jump from 5 to 3 only index 3 is animated, and index 4 vanishes at once.
    const bool lost = life < std::exchange(prevLife, life);
    for (int index = 0; index < std::ssize(hearts); ++index) {
        engine::Image& heart = *hearts[index];
        // A tween still running from an earlier change would overwrite the look set next.
        tween::kill(heart);
        dissolve(heart, index < life ? 0 : 1);
        if (lost && index == life) animate(heart, 0, 1).delay(kLossDelay);
        if (!lost && index == life - 1) animate(heart, 1, 0);
    }
}

void LevelFailedView::Update(ObservationSubjectInterface* theChangedSubject) {
    if (theChangedSubject == playerLife) UpdateLife(playerLife->GetCount());
}

void LevelFailedView::OnReplay() {
    modelInterface->requestLevelReplay();
}

void LevelFailedView::Replay() {
    Hide([model = modelInterface] { model->replayLevel(); });
}

void LevelFailedView::OnQuit() {
    OnCancel([model = modelInterface] { model->rollbackLevel(); });
}

void LevelFailedView::onStart() {
    playerLife->Attach(this);
}

}  // namespace quillo
