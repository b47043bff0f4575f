/*
 * Turns a level's written script into tutorial steps for the view. `createStep` translates each
 * written step into positions and an action, and `CheckTutorials` links the steps, hands out gifts
 * and queues them all together. A step that aims at a piece not yet known is queued without its
 * token, which `markTarget` fills in once the step before it calls back.
 */
#include "board/grid.h"
#include "core/player/player.h"
#include "match/level/level_setup_command.h"
#include "match/match_view_interface.h"
#include "match/tutorial/tutorial_data.h"
#include "match/tutorial/tutorial_script.h"

namespace quillo {
namespace {

constexpr int kGiftAmount = 3;
constexpr float kHandBoosterHoleSize = 170;
/// By then the swap of the step before has been played and has left its booster in the target cell.
constexpr float kTapTargetDelay = 0.2f;

}  // namespace

void LevelSetupCommand::CheckTutorials(int levelNumber) {
    if (player->IsTutorialViewed(levelNumber)) return;

    std::vector<std::shared_ptr<TutorialData>> steps;
    for (const TutorialScriptStep& written : tutorialScript(levelNumber, player->isPlayerLevelTester())) {
        auto step = std::make_shared<TutorialData>(createStep(written));
        // This step is pushed only further down, so `steps.back()` is still the one before it. If
        // the second step has a target, the first one's callback marks it; a target on the first
        // step gets no callback. The shared pointer lets the routine fill in the same object that
        // the view has queued.
        if (written.target && !steps.empty()) {
            steps.back()->callBack =
                engine::guarded(*this, [this, step, cell = *written.target] { startRoutine(markTarget(step, cell)); });
        }
        if (const auto* gift = std::get_if<TutorialScriptStep::Gift>(&written.action)) {
            // The flag is separate from the viewed mark, so steps that name the same flag bring
            // one gift of 3 between them.
            if (!player->IsBoostersAdded(gift->flagName)) {
                player->IncreaseBoosterAsset(gift->handBooster, kGiftAmount);
                player->SetBoostersAdded(gift->flagName);
            }
        }
        steps.push_back(std::move(step));
    }
    viewInterface->addTutorial(std::move(steps));
    player->SetTutorialViewed(levelNumber);
}

TutorialData LevelSetupCommand::createStep(const TutorialScriptStep& written) const {
    const auto positionOf = [this](CellRC rc) { return viewInterface->ConvertToTutorialPosition(rc.row, rc.column); };

    TutorialData step;
    step.txtHint = written.text;
    step.hintPos = written.bubble;
    for (const CellRC hole : written.holes) step.centerRects.push_back(positionOf(hole));
    // A cell is converted to tutorial space, while a point is taken as it stands. With neither,
    // `arrowPos` keeps its default.
    if (const auto* cell = std::get_if<CellRC>(&written.arrow)) step.arrowPos = positionOf(*cell);
    if (const auto* point = std::get_if<Vec2>(&written.arrow)) step.arrowPos = *point;

    if (const auto* swap = std::get_if<TutorialScriptStep::Swap>(&written.action)) {
        step.targetElementCellRC1 = swap->from;
        step.targetElementCellRC2 = swap->to;
    } else if (std::holds_alternative<TutorialScriptStep::Tap>(written.action)) {
        step.actionType = TutorialActionType::TAP_ELEMENT;
    } else {
        step.txtButton = "OK";
    }

    // Replaces any holes and arrow set above, because a gift points at its button. With the button
    // at (100, 50) and a hole rise of 20, the hole is centred on (100, 70).
    if (const auto* gift = std::get_if<TutorialScriptStep::Gift>(&written.action)) {
        const Vec2 button = viewInterface->ConvertToTutorialPosition(gift->handBooster);
        step.centerRects = {button + Vec2(0, gift->holeRise)};
        step.holeSize = kHandBoosterHoleSize;
        step.arrowPos = button + Vec2(0, gift->arrowRise);
    }
    return step;
}

engine::Routine LevelSetupCommand::markTarget(std::shared_ptr<TutorialData> step, CellRC cell) {
    co_await engine::seconds(kTapTargetDelay);
    // The lookup has to follow the delay to find the piece that is then on top. An empty cell adds
    // no token.
    if (const IElement* element = grid->getTopElement(cell)) step->targetableTokens.push_back(element->token());
}

}  // namespace quillo
