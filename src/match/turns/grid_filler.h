#pragma once

#include <optional>
#include <vector>

#include "board/cell.h"

namespace quillo {

namespace engine {
class Injector;
}

class Board;
class Grid;
class IElement;

/// Fills the gaps of the board: pieces fall, new ones drop in from the top, and what cannot fall rolls down a diagonal.
/// The model moves at once and leaves a route for each piece in the route map.
class GridFiller {
public:
    void inject(engine::Injector& in);

    /// Moves everything as far as it can go. New pieces stand on the board as placeholders until upgradeSpawns.
    void fillColumns();
    /// Turns the placeholders into pieces, none of which completes a match where it lands.
    void upgradeSpawns();

private:
    void fillColumn(int column, int fromRow);
    void scanColumns(bool withRolls);
    void scanColumn(int column, bool withRolls);
    void pushColumnOnce(int column);
    void spawn(CellHolder topCell);
    bool fall(IElement& element);
    bool roll(IElement& element);
    bool move(IElement& element, CellHolder destination, std::optional<CellHolder> via = {});
    IElement& placeNewPiece(CellHolder holder, float chance);

    Board* board = nullptr;
    Grid* grid = nullptr;
    std::vector<int> columnsToComplete;
    std::vector<int> spawnCountByColumn;
    int spawnCount = 0;
};

}  // namespace quillo
