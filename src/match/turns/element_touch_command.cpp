/*
 * Turns a tap into a turn, either by using the selected hand booster on the tapped element or by
 * setting off a tapped booster piece. BeginTouch changes no state of its own, and EndTouch looks
 * the element up again by token before it picks one of the two ways. A hand booster is activated
 * at once, but leaves the stock only when handBoosterSubject reports ENTER to Update. A tapped
 * booster goes off later, in activateAfter, once the view has shown it joining a neighbour.
 */
#include "match/turns/element_touch_command.h"

#include <algorithm>

#include "board/element_kinds.h"
#include "board/grid.h"
#include "core/player/player.h"
#include "engine/inject/container.h"
#include "match/hand_boosters/hand_booster_abstract.h"
#include "match/hand_boosters/hand_booster_assets.h"
#include "match/hand_boosters/hand_booster_selection.h"
#include "match/hand_boosters/hand_booster_subject.h"
#include "match/match_view_interface.h"
#include "match/tutorial/tutorial_data.h"
#include "online/level_log_service.h"

namespace quillo {
namespace {

// Slot i of handBoosters is injected with type i of this list, so the list must be at least as
// long as that array.
constexpr std::array kHandBoosterTypes{BoosterType::HUMMER, BoosterType::BRUSH, BoosterType::BOWL};
constexpr std::array kReactToTouch{ElementType::KAKAPO, ElementType::SPIDER, ElementType::SPIDER_PLANK};
constexpr std::array kRefuseHandBoosters{ElementType::SINKER_TURTLE,      ElementType::SINKER_SNAIL,
                                         ElementType::BLOCKER_STONE_HEAD, ElementType::COLOR_FLOWER,
                                         ElementType::BEE_HONEY,          ElementType::JELLY};

bool isOneOf(const IElement& element, std::span<const ElementType> types) {
    return std::ranges::find(types, element.Type()) != types.end();
}

/// Whether it is the neighbour, rather than the tapped booster, that goes off.
bool partnerLeads(ElementType tapped, ElementType partner) {
    // Who leads depends on the types and not on which piece was tapped: a flyer and a super color
    // give the lead to the flyer either way. Two of a kind leave it with the tapped piece.
    if (tapped == partner) return false;
    return tapped == ElementType::BOOSTER_SUPER_COLOR || partner == ElementType::BOOSTER_FLYER;
}

}  // namespace

void ElementTouchCommand::inject(engine::Injector& in) {
    UserTurnCommand::inject(in);
    in(handBoosterSelection);
    in(handBoosterAssets);
    in(handBoosterSubject);
    for (std::size_t i = 0; i < handBoosters.size(); ++i) in(handBoosters[i], kHandBoosterTypes[i]);
}

void ElementTouchCommand::OnPostConstruct() {
    handBoosterSubject->Attach(this);
}

bool ElementTouchCommand::BeginTouch(Token elementToken, CellRC /*touchCell*/) {
    const IElement* element = grid->getElement(elementToken);
    if (player->Moves <= 0 || !grid->IsEnabled() || !element || !element->IsPassive()) return false;
    if (isOneOf(*element, kReactToTouch)) viewInterface->onElementSelectedSpecial(elementToken);
    return true;
}

bool ElementTouchCommand::EndTouch(Token touchElementToken, CellRC touchCell) {
    IElement* element = grid->getElement(touchElementToken);
    if (player->Moves <= 0 || !grid->ContainsElement(element) || !element->IsPassive()) return false;

    // A hand booster that cannot act on this element leaves the tap to the piece itself. One that
    // can act has the last word: if useHandBooster refuses, the piece is not set off instead.
    if (!handBoosterSelection->IsEmpty() && CanActivateHandBooster(handBoosterSelection->Value(), *element)) {
        return useHandBooster(*element, touchCell);
    }
    if (!element->asBoostable() || !tutorialAllowsTap(touchElementToken)) return false;
    tapBooster(*element);
    return true;
}

bool ElementTouchCommand::CanActivateHandBooster(BoosterType handBooster, IElement& element) {
    if (!element.IsPassive() || isOneOf(element, kRefuseHandBoosters)) return false;
    // Relies on every torch being resistible, as the pointer is not tested.
    if (element.Type() == ElementType::TORCH && element.asResistible()->GetCharge() == 0) return false;
    if (handBooster != BoosterType::BOWL) return true;
    // The bowl takes boosters without a colour, and coloured pieces that are not resistible.
    if (element.asBoostable()) return !element.asColorable();
    return element.asColorable() && !element.asResistible();
}

void ElementTouchCommand::Update(ObservationSubjectInterface* /*theChangedSubject*/) {
    const BoosterType type = handBoosterSubject->GetBoosterType();
    if (handBoosterSubject->GetState() != HandBoosterSubject::State::ENTER) return;
    if (type != handBoosterSelection->Value()) return;
    HandBoosterAsset* asset = handBoosterAssets->Get(type);
    if (!asset) return;
    player->DecreaseBoosterAsset(type);
    asset->decrease(1);
    viewInterface->handBoosterChanged(type, asset->Amount());
    handBoosterSelection->clear();
}

// Asking has an effect: passTutorial hides a step that wanted this tap. Callers therefore ask
// last, when nothing else can refuse the turn.
bool ElementTouchCommand::tutorialAllowsTap(Token element) {
    const TutorialData* step = viewInterface->activeTutorialStep();
    return !step || passTutorial(*step, step->asksForTap(element));
}

bool ElementTouchCommand::useHandBooster(IElement& element, CellRC touchCell) {
    const BoosterType type = handBoosterSelection->Value();
    const auto booster = std::ranges::find(handBoosters, type, &IHandBooster::boosterType);
    const bool anotherIsOnItsWay = handBoosterSubject->GetState() == HandBoosterSubject::State::ENTER;
    if (anotherIsOnItsWay || booster == handBoosters.end() || !handBoosterAssets->Get(type)) return false;
    if (!tutorialAllowsTap(element.token())) return false;

    ++player->turnAttemptCount;
    levelLogService->logHeadBoosterHit(*booster, &element);
    (*booster)->activate(&element, touchCell);
    // SetPlayerTurnDone is not called here, so a hand booster costs no move.
    Execute();
    return true;
}

void ElementTouchCommand::tapBooster(IElement& tapped) {
    // Active pieces keep the turn open while activateAfter waits. Otherwise the pass that Execute
    // requests could find a settled board and end the turn too early.
    tapped.SetElementActive();
    IElement* partner = grid->VisitNextElement(
        tapped.RC(), [](IElement& neighbour) { return neighbour.IsPassive() && neighbour.asBoostable(); });
    ++player->turnAttemptCount;
    levelLogService->logBoosterActivationByTap(tapped.asBoostable());

    Token lead = tapped.token();
    Token activator;
    float delay = 0;
    if (partner) {
        partner->SetElementActive();
        activator = partner->token();
        if (partnerLeads(tapped.Type(), partner->Type())) std::swap(lead, activator);
        delay = viewInterface->AnimateCombiningOfBoosters(lead, activator);
    }
    startRoutine(activateAfter(delay, lead, activator));
    Execute();
    SetPlayerTurnDone();
}

// Takes tokens and not pointers, since either piece may be deleted during the wait.
engine::Routine ElementTouchCommand::activateAfter(float delay, Token leadToken, Token activatorToken) {
    co_await engine::seconds(delay);
    IElement* lead = grid->getElement(leadToken);
    IElement* activator = grid->getElement(activatorToken);
    // If the leading piece is gone or InState, its partner goes off alone: it becomes the lead and
    // the activator becomes null. With no partner either, nothing is set off.
    if (!lead || lead->InState()) lead = std::exchange(activator, nullptr);
    if (!lead) co_return;

    // The second entry is null when one piece goes off alone.
    IElement* const pair[] = {lead, activator};
    grid->SpreadGrass(pair, pair);
    lead->asBoostable()->activate(activator, std::nullopt);
}

}  // namespace quillo
