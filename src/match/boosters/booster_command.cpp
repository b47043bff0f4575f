/*
 * Sets off a booster, alone or combined with the one that activated it. The epicentre and the
 * types choose a shape, the passive top elements in it are marked active, the boosters are cleared
 * and the marked elements are hit. Some blasts hit at once, while others hit in a callback handed
 * to a beam effect. Such a callback keeps tokens and a BoosterCopy instead of pointers, since
 * pieces may leave the board while the beam runs.
 */
#include "match/boosters/booster_command.h"

#include "board/element_activity.h"
#include "board/grid.h"
#include "engine/inject/container.h"
#include "match/boosters/blast_shapes.h"
#include "match/boosters/booster_copy.h"
#include "match/match_view_interface.h"
#include "match/turns/grid_complete_command.h"

namespace quillo {
namespace {

// The angles of the beams, in degrees.
constexpr float kRowBeam = 0;
constexpr float kRisingBeam = 45;
constexpr float kColumnBeam = 90;
constexpr float kFallingBeam = 135;

/// In a combination it does not matter which way a stripe points.
BoosterType familyOf(const IBoostable& booster) {
    // Lets one table entry stand for both stripe directions.
    const BoosterType type = booster.boosterType();
    return type == BoosterType::STRIPE_VERTICAL ? BoosterType::STRIPE_HORIZONTAL : type;
}

ElementColor colorOf(const IElement* element) {
    return element ? static_cast<ElementColor>(element->toElementData().color) : ElementColor::NONE;
}

}  // namespace

void BoosterCommand::inject(engine::Injector& in) {
    MatchGameCommand::inject(in);
    in(elementActivityList);
    in(gridCompleteCommand);
}

void BoosterCommand::activate(IBoostable& booster, IElement* activator, std::optional<CellRC> rc) {
    const CellRC epicenter = getEpicenter(booster, activator, rc);
    // Without a cell to start from, nothing is marked, cleared or shown.
    if (!grid->hasCell(epicenter)) return;
    // An activator that is not a usable booster counts as none, and the booster goes off alone.
    if (IBoostable* partner = AssertBooster(activator)) {
        activatePair(booster, *partner, epicenter);
    } else {
        activateAlone(booster, epicenter);
    }
}

CellRC BoosterCommand::getEpicenter(IBoostable& booster, const IElement* activator,
                                    std::optional<CellRC> defaultEpicenter) const {
    // The booster's own cell wins, then the activator's, and the caller's cell serves only when
    // neither piece is on the board.
    if (grid->ContainsElement(booster.asElement())) return booster.asElement()->RC();
    if (grid->ContainsElement(activator)) return activator->RC();
    return defaultEpicenter.value_or(CellRC::Undefined);
}

void BoosterCommand::activateAlone(IBoostable& booster, CellRC epicenter) {
    switch (booster.boosterType()) {
        case BoosterType::STRIPE_HORIZONTAL:
            // Stripes hit when their beam calls back. The diagonals and the square below hit first
            // and then show their effect.
            HitElementsWithStripeEffect(GetRowCells(*grid, epicenter.row), booster, epicenter, kRowBeam);
            break;
        case BoosterType::STRIPE_VERTICAL:
            HitElementsWithStripeEffect(GetColumnCells(*grid, epicenter.column), booster, epicenter, kColumnBeam);
            break;
        case BoosterType::DIAGONALS:
            HitElements(GetDiagonalCells(*grid, epicenter), booster, nullptr);
            showBeams(epicenter, {kRisingBeam, kFallingBeam});
            break;
        case BoosterType::SQUARE:
            HitElements(GetSquareCells(epicenter, 1), booster, nullptr);
            viewInterface->SquareBombEffect(epicenter, colorOf(booster.asElement()));
            break;
        case BoosterType::FLYER:
            StartFlyer(booster, nullptr);
            break;
        default:
            break;
    }
}

void BoosterCommand::activatePair(IBoostable& booster, IBoostable& partner, CellRC epicenter) {
    // These checks come before the table, and their order matters: a SUPER_COLOR partner takes
    // over even from a flyer, with this booster as its activator.
    if (partner.boosterType() == BoosterType::SUPER_COLOR) return partner.activate(booster.asElement(), std::nullopt);
    if (booster.boosterType() == BoosterType::FLYER) return StartFlyer(booster, &partner);
    if (partner.boosterType() == BoosterType::FLYER) return StartFlyer(partner, &booster);

    struct Combination {
        BoosterType one;
        BoosterType other;
        void (BoosterCommand::*blast)(IBoostable& partner, IBoostable& booster, CellRC epicenter);
    };
    constexpr BoosterType kStripe = BoosterType::STRIPE_HORIZONTAL;
    // Each pair is listed once, as the loop compares both ways round. A vertical stripe with a
    // SQUARE is looked up as kStripe and SQUARE and runs HitBoldCross. A pair that is not listed
    // does nothing.
    static constexpr Combination kCombinations[] = {
        {kStripe, kStripe, &BoosterCommand::HitCross},
        {kStripe, BoosterType::DIAGONALS, &BoosterCommand::HitAsterisk},
        {kStripe, BoosterType::SQUARE, &BoosterCommand::HitBoldCross},
        {BoosterType::DIAGONALS, BoosterType::DIAGONALS, &BoosterCommand::HitAsterisk},
        {BoosterType::DIAGONALS, BoosterType::SQUARE, &BoosterCommand::HitSun},
        {BoosterType::SQUARE, BoosterType::SQUARE, &BoosterCommand::HitBoldSquare},
    };
    const BoosterType first = familyOf(booster);
    const BoosterType second = familyOf(partner);
    for (const auto& [one, other, blast] : kCombinations) {
        if ((one == first && other == second) || (one == second && other == first)) {
            return (this->*blast)(partner, booster, epicenter);
        }
    }
}

void BoosterCommand::HitElements(std::span<const CellRC> cellsList, IBoostable& booster, IBoostable* activator) {
    ElementActivity* activity = elementActivityList->Create("Booster");
    // Marking comes before clearing, because clearBooster passes over pieces that are not active,
    // and a booster that stands in the blast may become active only here.
    const ElementList elements = PrepareHitElements(cellsList, activity);
    // Reads the boosters' last cells, so it is done while both are still uncleared.
    spreadGrass({BoosterCopy::lastCellOf(&booster), BoosterCopy::lastCellOf(activator)}, elements);
    clearBooster(&booster, activity, true);
    clearBooster(activator, activity, true);
    elementActivityList->CollectEmpty(activity);
    grid->HitActiveElements(elements, &booster);
}

void BoosterCommand::HitElementsWithStripeEffect(std::span<const CellRC> cellsList, IBoostable& booster,
                                                 CellRC epicenter, float rotationDegree) {
    ElementActivity* activity = elementActivityList->Create("Booster");
    // The elements are marked now, so that no other blast takes them while the beam runs, but are
    // hit later. The copy of the booster must be made before clearBooster below.
    auto hit = [this, marked = tokensOf(PrepareHitElements(cellsList, activity)),
                sender = BoosterCopy(booster, *this)]() mutable {
        // Looks the elements up again, and leaves out those the grid no longer finds.
        const ElementList elements = elementsOf(marked);
        spreadGrass({BoosterCopy::lastCellOf(&sender)}, elements);
        grid->HitActiveElements(elements, &sender);
    };
    clearBooster(&booster, activity, true);
    elementActivityList->CollectEmpty(activity);
    showBeamThen(epicenter, rotationDegree, std::move(hit));
}

void BoosterCommand::showBeams(CellRC epicenter, std::initializer_list<float> rotationDegrees) {
    // The outer beams of a bold cross may start off the board, and are then left out.
    if (!grid->hasCell(epicenter)) return;
    for (const float degrees : rotationDegrees) viewInterface->StripeEffect(epicenter, degrees, {});
}

void BoosterCommand::showBeamThen(CellRC epicenter, float rotationDegree, std::function<void()> hit) {
    // The hit relies on the view to call back; until then the marked elements stay active. It
    // captures this command, hence the guard.
    viewInterface->StripeEffect(epicenter, rotationDegree, engine::guarded(*this, std::move(hit)));
}

void BoosterCommand::HitCross(IBoostable& partner, IBoostable& booster, CellRC epicenter) {
    ElementActivity* activity = elementActivityList->Create("Booster-HitCross");
    const ElementList elements = PrepareHitElements(
        joinCells({GetRowCells(*grid, epicenter.row), GetColumnCells(*grid, epicenter.column)}), activity);
    // Taken before the partner is cleared. Unlike a single stripe, the cross spreads grass at once
    // and leaves only the hit for later.
    auto hit = [this, marked = tokensOf(elements), sender = BoosterCopy(partner, *this)]() mutable {
        grid->HitActiveElements(elementsOf(marked), &sender);
    };
    spreadGrass({BoosterCopy::lastCellOf(&partner), BoosterCopy::lastCellOf(&booster)}, elements);
    clearBooster(&partner, activity, true);
    clearBooster(&booster, activity, true);
    elementActivityList->CollectEmpty(activity);
    showBeams(epicenter, {kRowBeam});
    // Only one of the two beams carries the hit, so that it happens once.
    showBeamThen(epicenter, kColumnBeam, std::move(hit));
}

void BoosterCommand::HitAsterisk(IBoostable& partner, IBoostable& booster, CellRC epicenter) {
    // Row and column both hold the epicentre, but marking takes an element only once.
    HitElements(joinCells({GetRowCells(*grid, epicenter.row), GetDiagonalCells(*grid, epicenter),
                           GetColumnCells(*grid, epicenter.column)}),
                partner, &booster);
    showBeams(epicenter, {kRowBeam, kRisingBeam, kColumnBeam, kFallingBeam});
}

void BoosterCommand::HitBoldCross(IBoostable& partner, IBoostable& booster, CellRC epicenter) {
    // The two pieces stay on the board, active, until the beams have run.
    auto hit = [this, epicenter, partnerToken = tokenOf(partner), boosterToken = tokenOf(booster),
                partnerCopy = BoosterCopy(partner, *this)]() mutable {
        // Nothing is marked before this point, so the blast takes what lies on top when the beam
        // calls back. If the partner has gone by then, its copy is the sender. A missing booster
        // becomes null, which HitElements accepts.
        IBoostable* sender = boosterOf(partnerToken);
        HitElements(joinCells({GetTriColumnCells(*grid, epicenter.column), GetTriRowCells(*grid, epicenter.row)}),
                    sender ? *sender : partnerCopy, boosterOf(boosterToken));
    };
    for (const CellRC rc : {epicenter.up(), epicenter, epicenter.down()}) showBeams(rc, {kRowBeam});
    showBeams(epicenter.left(), {kColumnBeam});
    // Of the three row and three column beams, the middle column alone carries the hit.
    showBeamThen(epicenter, kColumnBeam, std::move(hit));
    showBeams(epicenter.right(), {kColumnBeam});
}

void BoosterCommand::HitSun(IBoostable& partner, IBoostable& booster, CellRC epicenter) {
    // The four diagonal neighbours are in both shapes and are marked once.
    HitElements(joinCells({GetSquareCells(epicenter, 1), GetDiagonalCells(*grid, epicenter)}), partner, &booster);
    showBeams(epicenter, {kRisingBeam, kFallingBeam});
    viewInterface->SquareBombEffect(epicenter, colorOf(grid->getTopElement(epicenter)));
}

void BoosterCommand::HitBoldSquare(IBoostable& partner, IBoostable& booster, CellRC epicenter) {
    HitElements(GetSquareCells(epicenter, 2), partner, &booster);
    viewInterface->SquareBombBoldEffect(epicenter, colorOf(partner.asElement()));
}

IBoostable* BoosterCommand::AssertBooster(IElement* element) const {
    // The grid is asked first, so that InState is not read from an element that is not on the
    // board.
    return grid->ContainsElement(element) && !element->InState() ? element->asBoostable() : nullptr;
}

bool BoosterCommand::mark(IElement* element, ElementActivity* activity) const {
    // Only passive elements are taken. This drops the duplicates that joinCells leaves, and
    // elements already claimed by another blast.
    if (!grid->ContainsElement(element) || !element->IsPassive()) return false;
    element->SetElementActive();
    if (activity) activity->Add(element);
    return true;
}

// Returns the newly marked elements in the order of the cells, which is the order they are handed
// on to be hit. It may be shorter than the list of cells.
ElementList BoosterCommand::PrepareHitElements(std::span<const CellRC> cellsList, ElementActivity* activity) const {
    ElementList marked;
    marked.reserve(cellsList.size());
    for (const CellRC rc : cellsList) {
        if (IElement* element = grid->getTopElement(rc); mark(element, activity)) marked.push_back(element);
    }
    return marked;
}

void BoosterCommand::clearBooster(IBoostable* boostableElement, ElementActivity* activity, bool visible) const {
    // Null is allowed, as a booster that goes off alone has no activator to clear.
    IElement* piece = boostableElement ? boostableElement->asElement() : nullptr;
    if (!grid->ContainsElement(piece) || !piece->IsActive()) return;
    if (activity) activity->Add(piece);
    piece->clear(visible);
}

void BoosterCommand::spreadGrass(std::initializer_list<CellRC> sources, const ElementList& elements) const {
    for (const CellRC source : sources) grid->SpreadGrass(source, elements);
}

Token BoosterCommand::tokenOf(IBoostable& booster) {
    const IElement* piece = booster.asElement();
    return piece ? piece->token() : Token::invalid;
}

BoosterCommand::TokenList BoosterCommand::tokensOf(const ElementList& elements) {
    TokenList tokens(elements.size());
    std::ranges::transform(elements, tokens.begin(), &IElement::token);
    return tokens;
}

// Keeps the order, but the result is shorter than the tokens if some elements have gone.
ElementList BoosterCommand::elementsOf(const TokenList& tokens) const {
    ElementList elements;
    elements.reserve(tokens.size());
    for (const Token token : tokens) {
        if (IElement* element = grid->getElement(token)) elements.push_back(element);
    }
    return elements;
}

// Null if the piece has gone or is not a booster.
IBoostable* BoosterCommand::boosterOf(Token token) const {
    IElement* element = grid->getElement(token);
    return element ? element->asBoostable() : nullptr;
}

}  // namespace quillo
