/*
 * Arranges elements on a board in mirrored figures and hands the result over as a level draft. The
 * constructor measures where each tile lies; heap, cover, floor and scatter then look for a figure
 * of tiles that fit, and paint writes the code into one of a tile's three layers. Blocks choose
 * their cells on their own but paint in the same way. Each operation sees what earlier ones have
 * placed, so their order shapes the level. A search that fails marks the canvas as spoilt for
 * good, which shows in the result of finish.
 */
#include "levels/canvas.h"

#include <algorithm>
#include <ranges>

#include "board/grid.h"

namespace quillo::leveltool {
namespace {

// Random draws that findFigure and blocks make before they give up.
constexpr int kTries = 40;
/// A figure that loses more than this to what is in its way no longer reads as one.
constexpr double kLeastShareKept = 0.7;
/// The pieces that must be free to move at the start, and their share of the board.
constexpr int kLeastFreePieces = 28;
// Both limits apply. Up to 62 cells the count of 28 is the stricter one; at 63 the share asks for
// 28.35, so 29 pieces.
constexpr double kLeastFreeShare = 0.45;
constexpr std::string_view kLanternColors = "ABCD";
/// Codes of what is matched and moved like a plain piece.
constexpr std::string_view kPieces[] = {".", ".BUBBLE", "i", "KF"};
/// Codes of what a cover may hold.
constexpr std::string_view kCoverable[] = {".", "c", "w", "FIFYJA", ".BUBBLE"};

// Compares whole codes: a piece with a colour, such as ".1", is not ".".
bool isOneOf(std::string_view code, std::span<const std::string_view> codes) {
    return std::ranges::find(codes, code) != codes.end();
}

}  // namespace

// The shape needs at least one row, and its rows must be as wide as the first.
Canvas::Canvas(const Drawing& shape, std::vector<int> levelColors, std::uint64_t seed)
    : random(seed), rows(static_cast<int>(shape.size())), columns(static_cast<int>(shape.front().size())) {
    draft.colors = std::move(levelColors);
    draft.cells = shape;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // "_" is a hole and gets no tile. The list is complete before anything points into it
            // and does not grow later, so the Tile pointers in figures stay valid.
            if (shape[row][column] != "_") tiles.emplace_back().rc = {row, column};
        }
    }
    for (Tile& tile : tiles) {
        const auto [row, column] = tile.rc;
        Place& place = tile.place;
        // Both halves of the board get the same values, which is what makes figures symmetric.
        // With 9 columns, columns 2 and 6 both have side 2 and x 2. With 8, the two middle columns
        // both have x 0.
        place.side = std::min(column, columns - 1 - column);
        place.x = (columns - 1) / 2 - place.side;
        place.up = rows - 1 - row;
        place.down = row;
        place.y = (rows - 1) / 2 - std::min(place.up, place.down);
        place.isOnRim = std::ranges::any_of(Grid::Directions, [&](CellRC step) { return !tileAt(tile.rc + step); });
        // Counts cells that exist, not rows, so above is 0 for the topmost cell of a column even
        // if that lies under a hole.
        for (int other = 0; other < rows; ++other) {
            if (other != row && tileAt({other, column})) ++(other < row ? place.above : place.below);
        }
    }
}

// Null for a hole and for a position off the board; callers use that as their test for both.
Canvas::Tile* Canvas::tileAt(CellRC rc) {
    const auto found = std::ranges::find(tiles, rc, &Tile::rc);
    return found == tiles.end() ? nullptr : &*found;
}

int Canvas::heap(std::string_view code, Range count, int maxCharge) {
    // The top cells stay open, for new pieces to come in.
    const Fits fits = [](const Tile& tile) { return tile.isFree() && tile.place.above > 0; };
    return paint(findArea(count, fits), &Tile::top, code, maxCharge);
}

int Canvas::cover(std::string_view code, Range count, int maxCharge) {
    const Fits fits = [](const Tile& tile) {
        return isOneOf(tile.top, kCoverable) && tile.cover.empty() && !tile.isReserved && tile.place.above > 0;
    };
    return paint(findArea(count, fits), &Tile::cover, code, maxCharge);
}

// Unlike heap and cover, this may use the top cells and go under blockers; only another floor or a
// reservation is in its way.
int Canvas::floor(std::string_view code, Range count, int maxCharge) {
    const Fits fits = [](const Tile& tile) { return tile.floor.empty() && !tile.isReserved; };
    return paint(findArea(count, fits), &Tile::floor, code, maxCharge);
}

int Canvas::scatter(std::string_view code, Range count, std::span<const Pattern> patterns) {
    const Fits fits = [](const Tile& tile) { return tile.isFree() && tile.floor.empty(); };
    const Figure figure = findFigure(patterns, count, fits);
    // Reserved at once, so that later operations put no cover or floor on these tiles.
    for (const Mark& mark : figure) mark.tile->isReserved = true;
    return paint(figure, &Tile::top, code, 0);
}

// Gives the number of blocks, not of cells, because only the head cell of each one carries the
// code.
int Canvas::blocks(std::string_view code, int height, Range count, std::string_view lid) {
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const std::vector<CellRC> corners = drawBlockCorners(height);
        if (std::ssize(corners) < count.least || std::ssize(corners) > count.most) continue;

        Figure heads;
        Figure covered;
        for (const CellRC corner : corners) {
            heads.push_back({tileAt(corner), 1});
            // All cells of a block get the same depth, greater for lower blocks: with 9 rows, a
            // corner in row 6 gives 1 + 6 - 4 = 3. Above the middle it may be negative, which
            // paint clamps.
            for (Tile* tile : footprint(corner, height)) covered.push_back({tile, 1 + corner.row - rows / 2});
        }
        // The whole footprint is reserved, since the cells besides the head still read as plain
        // pieces. This also keeps them out of the count in finish.
        for (const Mark& mark : covered) mark.tile->isReserved = true;
        if (lid.empty()) return paint(heads, &Tile::top, code, 0);
        paint(covered, &Tile::top, lid, random.range(1, 3));
        return paint(heads, &Tile::floor, code, 0);
    }
    isSpoilt = true;
    return 0;
}

// The corner is the top right cell, so the block covers its column and the one to the left.
// Entries are null where there is no tile; drawBlockCorners has to rule that out before blocks
// uses them.
std::vector<Canvas::Tile*> Canvas::footprint(CellRC corner, int height) {
    std::vector<Tile*> covered;
    for (int row = corner.row; row < corner.row + height; ++row) {
        for (const int column : {corner.column - 1, corner.column}) covered.push_back(tileAt({row, column}));
    }
    return covered;
}

std::vector<CellRC> Canvas::drawBlockCorners(int height) {
    // Steps from one block to the next: side by side, stacked with or without a gap, or as a
    // stair.
    const CellRC steps[] = {{0, 2}, {0, 3}, {-height, 0}, {-height - 1, 0}, {-height, 2}, {height, 2}, {1, 2}, {-1, 2}};
    const CellRC step = steps[random.range(0, std::ssize(steps))];
    const int length = random.range(1, 4);
    CellRC corner{rows - height - random.range(0, 4), random.range(1, columns / 2 + 1)};

    std::vector<CellRC> corners;
    // Stops past the middle, because the mirrored blocks fill the other half.
    for (int i = 0; i < length && corner.column <= columns / 2; ++i, corner = corner + step) {
        corners.push_back(corner);
        // With 9 columns, a corner in column 2 covers columns 1 and 2, and its mirror image in
        // column 7 covers 6 and 7. With 8, a corner in column 4 is its own mirror image and is
        // added once.
        if (const CellRC mirrored{corner.row, columns - corner.column}; mirrored != corner) corners.push_back(mirrored);
    }
    std::vector<Tile*> taken;
    for (const CellRC each : corners) {
        for (Tile* tile : footprint(each, height)) {
            const bool hasRoom = tile && tile->isFree() && tile->floor.empty() && tile->place.above > 1;
            // One bad cell, or one shared by two blocks, discards the whole draw; dropping a
            // single block would break the symmetry.
            if (!hasRoom || std::ranges::count(taken, tile) > 0) return {};
            taken.push_back(tile);
        }
    }
    return corners;
}

// Compares the tiles that fit with the whole figure: 13 out of 20 are too few, 15 are enough if
// the count allows them. An empty result means failure.
Canvas::Figure Canvas::trace(const std::function<int(const Tile&)>& depthOf, Range count, Fits fits) {
    Figure figure;
    int whole = 0;
    for (Tile& tile : tiles) {
        const int depth = depthOf(tile);
        if (depth <= 0) continue;
        ++whole;
        if (fits(tile)) figure.push_back({&tile, depth});
    }
    const int kept = static_cast<int>(figure.size());
    return kept >= count.least && kept <= count.most && kept >= kLeastShareKept * whole ? figure : Figure();
}

Canvas::Figure Canvas::findFigure(std::span<const Pattern> patterns, Range count, Fits fits) {
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const Pattern pattern = patterns[random.range(0, std::ssize(patterns))];
        const int size = random.range(1, kLargestPattern + 1);
        Figure figure = trace([&](const Tile& tile) { return pattern(tile.place, size); }, count, fits);
        if (!figure.empty()) return figure;
    }
    isSpoilt = true;
    return {};
}

Canvas::Figure Canvas::findArea(Range count, Fits fits) {
    // Half of the time a figure follows what is there already: as its lining, its shell or its bed.
    const auto isTaken = [this](CellRC rc) {
        // Floors do not count as taken, since isFree ignores them.
        const Tile* tile = tileAt(rc);
        return tile && !tile->isFree() && tile->place.above > 0;
    };
    // Gives 2 to a tile that is itself taken and 1 to its neighbours. A heap needs free tiles, so
    // it can only become a shell, while a floor can also lie underneath. Tiles that do not fit get
    // 0, so the share test in trace is met here.
    const auto follow = [&](const Tile& tile) {
        if (!fits(tile)) return 0;
        if (isTaken(tile.rc)) return 2;
        return std::ranges::any_of(Grid::Directions, [&](CellRC step) { return isTaken(tile.rc + step); }) ? 1 : 0;
    };
    Figure figure = random.range(0, 2) == 0 ? trace(follow, count, fits) : Figure();
    // Falls back to a pattern when the coin, or the count, has ruled out following.
    return figure.empty() ? findFigure(areaPatterns(), count, fits) : figure;
}

// With a maxCharge of 4 the outer charge is 0, 1 or 2. If it is 1, depth 1 gets 1, depth 3 gets 3
// and depth 6 is clamped to 4. Charges and colours are written as one digit each, so both must
// stay below 10.
int Canvas::paint(const Figure& figure, std::string Tile::* layer, std::string_view code, int maxCharge) {
    const int outerCharge = random.range(0, maxCharge / 2 + 1);
    for (const auto& [tile, depth] : figure) {
        std::string& text = (tile->*layer) = code;
        // The turn moves by 1 from column to column and by 2 from row to row, which keeps equal
        // colours from lining up. With three colours, x 1 and up 2 give turn 5, hence the colour
        // at index 2. The list of colours must not be empty, as its size is the divisor.
        for (int turn = tile->place.x + 2 * tile->place.up; char& letter : text) {
            if (letter == '#') letter = static_cast<char>('0' + std::clamp(outerCharge + depth - 1, 0, maxCharge));
            if (letter == '%') letter = static_cast<char>('0' + draft.colors[turn++ % draft.colors.size()]);
            if (letter == '&') letter = kLanternColors[turn % kLanternColors.size()];
        }
    }
    return static_cast<int>(figure.size());
}

// Compares with the text after painting, in which placeholders are already replaced. A column
// without tiles is listed too.
std::vector<int> Canvas::columnsWithout(std::string_view code) const {
    std::vector<int> found;
    for (int column = 0; column < columns; ++column) {
        const auto holdsIt = [&](const Tile& tile) { return tile.rc.column == column && tile.top == code; };
        if (std::ranges::none_of(tiles, holdsIt)) found.push_back(column + 1);
    }
    return found;
}

void Canvas::addGoal(std::string_view key, Demand demand) {
    draft.goals.push_back({demand, "ELEMENT_" + std::string(key)});
}

// A level has one spawn rule: a second call replaces the first, whereas goals add up.
void Canvas::spawn(std::string_view key, int percent, int concurrents, std::vector<int> exceptColumns) {
    draft.spawn = {"ELEMENT_" + std::string(key), percent, concurrents, std::move(exceptColumns)};
}

std::optional<LevelDraft> Canvas::finish() const {
    const auto freePieces = std::ranges::count_if(
        tiles, [](const Tile& tile) { return isOneOf(tile.top, kPieces) && tile.cover.empty() && !tile.isReserved; });
    if (isSpoilt || freePieces < kLeastFreePieces || freePieces < kLeastFreeShare * tiles.size()) return std::nullopt;

    LevelDraft level = draft;
    // Works on a copy, so the canvas stays as it is. Holes have no tile and keep the "_" of the
    // shape.
    for (const Tile& tile : tiles) level.cells[tile.rc.row][tile.rc.column] = tile.descriptor();
    return level;
}

}  // namespace quillo::leveltool
