/*
 * Holds what some spawning mechanics do beyond spawning: laying honey on bare floor, drawing the
 * content of a surprise box, and counting fireflies instead of jars.
 */
#include "board/mechanics/spawner_mechanics.h"

#include <algorithm>

#include "board/board.h"
#include "board/elements/containers/element_dispenser_abstract.h"
#include "engine/base/random.h"

namespace quillo {

void MechanicBeeHoney::spawnBeeHoney(CellRC rc) {
    const CellHolder floor{rc, ElementLayer::SUBSTATE};
    // The cell's existence is tested first, so the floor is read only for a cell of the grid.
    if (!board.grid.cellExists(rc) || board.grid.getElement(floor)) return;

    IElement* honey = board.creator.getElementInstance(ElementType::BEE_HONEY);
    board.grid.setElement(honey, floor);
    board.view->onElementCreatingStart(honey->toElementData());
}

void MechanicSurpriseBox::setBoosterProbability(float value) {
    // Keeps the chance within 0 to 1; a value of 1.4 is stored as 1.
    boosterProbability = std::clamp(value, 0.0f, 1.0f);
}

IElement* MechanicSurpriseBox::createSurprise() {
    static constexpr std::array kBoosters{BoosterType::STRIPE_VERTICAL, BoosterType::STRIPE_HORIZONTAL,
                                          BoosterType::SQUARE};
    // With the default of 0.2, a draw of 0.5 gives a coconut and 0.1 a booster. At 0 no draw gets
    // past this test.
    if (engine::random().range(0.0f, 1.0f) >= boosterProbability)
        return board.creator.getElementInstance(ElementType::BLOCKER_COCOS);
    return board.creator.createBooster(kBoosters[engine::random().range(0, static_cast<int>(kBoosters.size()))]);
}

int MechanicFireflyJar::unitsInPlay() const {
    int fireflies = 0;
    // Two jars holding 3 and 5 fireflies count as 8. The cast relies on this mechanic listing
    // nothing but jars.
    for (const ElementAbstract* jar : Elements())
        fireflies += static_cast<const ElementFireflyJar*>(jar)->GetFireflyCount();
    return fireflies;
}

GoalDescriptor MechanicFireflyJar::unitDescriptor() const {
    return ElementFireflyJar::fireflyDescriptor;
}

}  // namespace quillo
