#pragma once

#include <functional>
#include <string_view>

#include "board/cell.h"
#include "engine/base/random.h"
#include "levels/level_draft.h"
#include "levels/patterns.h"

namespace quillo::leveltool {

/// A board of plain pieces on which ingredients arrange themselves in symmetric figures.
///
/// In a code, "#" stands for the charge, which grows towards the inside of a figure; "%" for one of the level's
/// colours, such that no three stand in line; and "&" for a lantern's colour. Each operation gives the number of
/// elements that it has placed. One that finds no room spoils the canvas.
class Canvas {
public:
    struct Range {
        int least = 0;
        int most = 0;
    };

    Canvas(const Drawing& shape, std::vector<int> levelColors, std::uint64_t seed);

    /// Many elements, in a figure of their own or round what is there already.
    int heap(std::string_view code, Range count, int maxCharge = 0);
    /// The same for a cover, which goes over pieces and over what can fall.
    int cover(std::string_view code, Range count, int maxCharge = 0);
    /// The same for a floor.
    int floor(std::string_view code, Range count, int maxCharge = 0);
    /// A few elements, in one of these patterns.
    int scatter(std::string_view code, Range count, std::span<const Pattern> patterns = spotPatterns());
    /// Elements two cells wide, in a row, a stack or a stair. With `lid`, they are floors under that blocker.
    int blocks(std::string_view code, int height, Range count, std::string_view lid = {});

    int cellCount() const { return static_cast<int>(tiles.size()); }
    /// The columns, counted from 1, in which no element has this code.
    std::vector<int> columnsWithout(std::string_view code) const;

    void addGoal(std::string_view key, Demand demand);
    void spawn(std::string_view key, int percent, int concurrents, std::vector<int> exceptColumns = {});
    void setSurprisePercent(int percent) { draft.surprisePercent = percent; }
    const std::vector<int>& colors() const { return draft.colors; }

    /// None when it is spoilt, or leaves too few pieces to play with.
    std::optional<LevelDraft> finish() const;

    engine::Random random;

private:
    struct Tile {
        CellRC rc;
        Place place;
        std::string top = ".";
        std::string cover;
        std::string floor;
        bool isReserved = false;  ///< Nothing more may go on it, over it or under it.

        bool isFree() const { return top == "." && cover.empty() && !isReserved; }
        std::string descriptor() const { return top + cover + floor; }
    };
    struct Mark {
        Tile* tile = nullptr;
        int depth = 0;
    };
    using Figure = std::vector<Mark>;
    using Fits = bool (*)(const Tile&);

    Tile* tileAt(CellRC rc);
    /// The tiles of positive depth that fit; empty unless they are most of the figure, and their number is in range.
    Figure trace(const std::function<int(const Tile&)>& depthOf, Range count, Fits fits);
    Figure findFigure(std::span<const Pattern> patterns, Range count, Fits fits);
    Figure findArea(Range count, Fits fits);
    /// The top-right cells of blocks that share no tile; empty if one of them has no room.
    std::vector<CellRC> drawBlockCorners(int height);
    std::vector<Tile*> footprint(CellRC corner, int height);
    int paint(const Figure& figure, std::string Tile::* layer, std::string_view code, int maxCharge);

    LevelDraft draft;
    int rows = 0;
    int columns = 0;
    std::vector<Tile> tiles;
    bool isSpoilt = false;
};

}  // namespace quillo::leveltool
