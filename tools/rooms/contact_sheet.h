#pragma once

#include "rooms/room.h"

namespace quillo::roomtool {

/// Pictures in a grid, for looking at rooms and pieces without the game.
class ContactSheet {
public:
    ContactSheet(int columns, Point cellSize) : columns(columns), cellSize(cellSize) {}

    /// Shows the part `area` of a picture, which has the shape of a cell.
    void add(const Picture& picture, const Box& area);
    /// A room in one variant or shabby, as a window so many units wide shows it; with `marked`, also its colliders,
    /// markers and price tags, and the HUD.
    void add(const Room& room, std::optional<int> variant, bool marked, double windowWidth = kCanvas.size().x);
    /// A piece's three designs in a room's colours.
    void add(const Piece& piece, const RoomDesign& room, const Kit& kit);

    void savePng(const std::filesystem::path& file) const;

private:
    int columns;
    Point cellSize;
    std::vector<std::string> cells;
};

}  // namespace quillo::roomtool
