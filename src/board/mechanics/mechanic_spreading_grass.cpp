/*
 * Lays grass tiles on the SUBSTATE layer under struck elements. The public Spread overloads first
 * ask whether the source stands on grass, and only then pass the destination to the private ones,
 * which work cell by cell and announce each new tile to the view.
 */
#include "board/mechanics/mechanic_spreading_grass.h"

#include "board/board.h"

namespace quillo {

ElementAbstract* MechanicSpreadingGrass::createElement() {
    ElementAbstract* grass = MechanicElementAbstract::createElement();
    board.MeasureGoal(grass->goalDescriptor(), true);
    return grass;
}

bool MechanicSpreadingGrass::hasGrass(CellRC rc) const {
    const IElement* floor = board.grid.getElement(rc, ElementLayer::SUBSTATE);
    return floor && floor->Type() == elementType();
}

void MechanicSpreadingGrass::Spread(Grid::Elements source, Grid::Elements destination) {
    // With no grass listed there is nothing for a source to stand on, so the cell scan is skipped.
    if (Elements().empty()) return;
    bool touchesGrass = false;
    for (const IElement* element : source) {
        if (element)
            board.grid.ForEachElementCell(*element, [&](CellHolder cell) { touchesGrass |= hasGrass(cell.rc); });
    }
    // The whole source is tested before any tile is laid, so grass grown by this call cannot count
    // as its own source.
    if (touchesGrass) Spread(destination);
}

void MechanicSpreadingGrass::Spread(CellRC source, Grid::Elements destination) {
    if (hasGrass(source)) Spread(destination);
}

void MechanicSpreadingGrass::Spread(Grid::Elements destination) {
    for (const IElement* element : destination) {
        if (element) board.grid.ForEachElementCell(*element, [this](CellHolder cell) { Spread(cell.rc); });
    }
    forEachListed([](ElementAbstract& grass) { grass.CompleteChange(); });
}

void MechanicSpreadingGrass::Spread(CellRC rc) {
    const CellHolder floor{rc, ElementLayer::SUBSTATE};
    // Anything on this layer blocks growth, grass included, so a cell named twice gets one tile.
    // The test must precede createElement, which already measures the goal.
    if (board.grid.getElement(floor)) return;
    IElement* grass = createElement();
    board.grid.setElement(grass, floor);
    board.view->onElementCreatingStart(grass->toElementData());
}

}  // namespace quillo
