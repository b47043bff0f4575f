/*
 * Plays the blasts of a super colour, chosen in activate by what it is combined with. An activator
 * that is no booster leads to one colour being cleared, a second super colour to a hit on all
 * active cells, and another booster to a replacement, a short fuse and then the hits. Elements are
 * marked before they are hit, and whatever must last through a wait is kept as a token or a
 * BoosterCopy and looked up again afterwards. The two blasts that may wait lock the board at their
 * start and unlock it in their last step.
 */
#include "match/boosters/booster_command_super_color.h"

#include "board/element_activity.h"
#include "board/element_creator.h"
#include "board/element_kinds.h"
#include "board/grid.h"
#include "engine/inject/container.h"
#include "match/boosters/booster_copy.h"
#include "match/match_view_interface.h"
#include "match/turns/grid_complete_command.h"

namespace quillo {
namespace {

/// From turning pieces into boosters to setting them off, and from then until input returns.
constexpr float kFuseSeconds = 0.2f;
constexpr float kAftermathSeconds = 0.5f;

// Gives NONE for null as well as for an element without a colour, so the missing piece of a bowl
// can be passed straight in.
ElementColor colorOf(IElement* element) {
    const IElementColorable* colorable = element ? element->asColorable() : nullptr;
    return colorable ? colorable->Color() : ElementColor::NONE;
}

// Boosters fail this test, so a combination leaves those already on the board as they are.
bool isPlainPiece(const IElement& element) {
    return element.Type() == ElementType::SIMPLE || element.Type() == ElementType::COLOR_CHANGING ||
           element.Type() == ElementType::KAKAPO_FEATHER;
}

bool isStripe(BoosterType type) {
    return type == BoosterType::STRIPE_HORIZONTAL || type == BoosterType::STRIPE_VERTICAL;
}

}  // namespace

void BoosterCommandSuperColor::inject(engine::Injector& in) {
    BoosterCommand::inject(in);
    in(elementCreator);
}

void BoosterCommandSuperColor::activate(IBoostable& booster, IElement* activator, std::optional<CellRC> /*rc*/) {
    IBoostable* partner = AssertBooster(activator);
    if (!partner) {
        // Only the bowl, which has no colour of its own, takes that of the element it is used on.
        IElement* painter = booster.asElement() ? booster.asElement() : activator;
        HitColorElements(elementCreator->EnsureColor(colorOf(painter)), booster);
    } else if (partner->boosterType() == BoosterType::SUPER_COLOR) {
        HitAllCells(*partner, booster);
    } else {
        activateSuperColorByBooster(booster, *partner);
    }
}

// Marks everything of the colour and hits it when the rainbow calls back, or at once when none is
// shot. With 5 pieces and 1 booster of the colour, the rainbow gets 6 targets, while the hit
// treats the 5 and the 1 separately. If nothing matches, the board is unlocked again before this
// returns.
void BoosterCommandSuperColor::HitColorElements(ElementColor elementColor, IBoostable& supercolor) {
    lockBoard();
    ElementActivity* activity = elementActivityList->Create("Supercolor + Color");
    TokenList targets;
    TokenList pieces;
    TokenList boosters;
    grid->ForEachTop([&](IElement& element) {
        // The call to mark stands last because it changes the element: one of another colour must
        // not become active.
        if (&element != supercolor.asElement() && colorOf(&element) == elementColor && mark(&element, activity)) {
            targets.push_back(element.token());
            (element.asBoostable() ? boosters : pieces).push_back(element.token());
        }
        return true;
    });

    // A bowl has no piece to shoot from, and matching boosters alone bring no rainbow either.
    const bool shootsRainbow = supercolor.asElement() && !pieces.empty();
    const Token token = tokenOf(supercolor);
    // The sender is copied now, since clearBooster below gives up the piece before the hit may
    // run.
    auto hit = [this, pieces, boosters, sender = BoosterCopy(supercolor, *this)]() mutable {
        const CellRC source = BoosterCopy::lastCellOf(&sender);
        // Other super colours of this colour go without going off.
        spreadGrass({source}, elementsOf(boosters));
        for (const Token booster : boosters) clearBooster(boosterOf(booster), nullptr, true);
        const ElementList elements = elementsOf(pieces);
        spreadGrass({source}, elements);
        grid->HitActiveElements(elements, &sender);
        unlockBoard();
    };
    clearBooster(&supercolor, shootsRainbow ? activity : nullptr, !shootsRainbow);
    elementActivityList->CollectEmpty(activity);
    if (shootsRainbow) {
        viewInterface->ShootRainbow(token, targets, engine::guarded(*this, std::move(hit)));
    } else {
        hit();
    }
}

void BoosterCommandSuperColor::activateSuperColorByBooster(IBoostable& supercolor, IBoostable& activator) {
    lockBoard();
    ElementActivity* activity = elementActivityList->Create("SuperColor + Booster Replace");
    activity->OnComplete({});

    const ElementColor color = elementCreator->EnsureColor(colorOf(supercolor.asElement()));
    // The list is complete before the first replacement, so the loop never meets the boosters it
    // creates. Busy pieces are left out here because replaceByBooster makes a piece active without
    // asking mark.
    const ElementList pieces = grid->findTopElements(
        [&](IElement& element) { return isPlainPiece(element) && element.IsPassive() && colorOf(&element) == color; });
    TokenList boosters;
    for (IElement* piece : pieces) boosters.push_back(replaceByBooster(*piece, activator.boosterType(), *activity));
    elementActivityList->CollectEmpty(activity);
    startRoutine(HitBoosters(std::move(boosters), tokenOf(supercolor), tokenOf(activator)));
}

Token BoosterCommandSuperColor::replaceByBooster(IElement& piece, BoosterType boosterType, ElementActivity& activity) {
    piece.SetElementActive();
    // A stripe partner of either direction gives each piece a stripe drawn anew; other kinds are
    // taken over unchanged.
    IElement& booster =
        *elementCreator->createBooster(isStripe(boosterType) ? elementCreator->randomStripeBoosterType() : boosterType);
    // The bubble is looked up and hit while the piece is still in its place on the grid, so this
    // has to come before ReplaceElement.
    if (IElement* bubble = piece.GetContainer()) {
        bubble->SetElementActive();
        bubble->hit(&piece);
    }
    activity.Add(&piece);
    grid->ReplaceElement(piece, booster);
    viewInterface->elementReplacingStart({piece.token(), booster.toElementData()});
    return booster.token();
}

// Runs on after its caller has returned, so the parameters are taken by value, and as tokens
// because pieces may go during the fuse.
engine::Routine BoosterCommandSuperColor::HitBoosters(TokenList boosterList, Token supercolor, Token activator) {
    co_await engine::seconds(kFuseSeconds);
    ElementActivity* activity = elementActivityList->Create("SuperColor + Booster Activation");
    ElementList fuses;
    if (IElement* partner = grid->getElement(activator)) {
        mark(partner, activity);
        fuses.push_back(partner);
    }
    for (IElement* booster : elementsOf(boosterList)) {
        // A booster that has become busy during the fuse is not set off a second time.
        if (mark(booster, activity)) fuses.push_back(booster);
    }
    // Both cells are worked out before the super colour is cleared in the next step.
    spreadGrass({BoosterCopy::lastCellOf(boosterOf(supercolor)), BoosterCopy::lastCellOf(boosterOf(activator))}, fuses);
    clearBooster(boosterOf(supercolor), activity, true);
    elementActivityList->CollectEmpty(activity);
    grid->HitActiveElements(fuses, nullptr);

    co_await engine::seconds(kAftermathSeconds);
    unlockBoard();
}

// Marks the whole board before the first hit, then hits boosters ahead of pieces. The partner
// comes in as `booster` and sends the hits on the pieces; the boosters are hit without a sender.
void BoosterCommandSuperColor::HitAllCells(IBoostable& booster, IBoostable& activator) {
    ElementActivity* activity = elementActivityList->Create("SuperColor + SuperColor");
    ElementList boosters;
    ElementList pieces;
    for (IElement* element : PrepareHitElements(grid->ActiveCells(), activity)) {
        (element->asBoostable() ? boosters : pieces).push_back(element);
    }
    clearBooster(&booster, activity, true);
    clearBooster(&activator, activity, true);
    elementActivityList->CollectEmpty(activity);
    grid->HitActiveElements(boosters, nullptr);
    grid->HitActiveElements(pieces, &booster);
}

// Each call needs one unlockBoard on every way out of the blast, or input stays off and the turn
// stays open.
void BoosterCommandSuperColor::lockBoard() {
    grid->RetainDisabled(true);
    gridCompleteCommand->HoldTurn();
}

void BoosterCommandSuperColor::unlockBoard() {
    grid->RetainDisabled(false);
    gridCompleteCommand->ReleaseTurn();
}

}  // namespace quillo
