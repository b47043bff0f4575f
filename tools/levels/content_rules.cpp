/*
 * Builds a level from its text in a headless match and collects the rules that it breaks.
 * inspectLevel fills in the configuration and the layout, lets the match run until the board has
 * cells, and then sends an Inspector over it. The Inspector checks the numbers, the goals, the
 * layout's text, each element and the refill, and writes faults and kinds into the same
 * Inspection. A broken rule does not stop the others from being checked, but a runtime error
 * replaces the list with its own message.
 */
#include "levels/content_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/board.h"
#include "board/element_kinds.h"
#include "bot/headless_match.h"
#include "engine/base/text.h"

namespace quillo::leveltool {
namespace {

using enum ElementType;

// Both limits are also written out in the message in checkNumbers.
constexpr int kMostColumns = 11;
constexpr int kMostRows = 9;
constexpr int kAllColors = 6;
/// For the pre-level boosters.
constexpr int kLeastPlainPieces = 5;
// Large enough for any goal up to this amount, and small enough that a board full of such sources
// can be summed in an int.
constexpr int kEndless = 100'000;
// Bounds the wait for the board, so that a level that does not build cannot hang the tool.
constexpr int kFramesToBuild = 600;

/// What one element gives to a goal. Any other kind gives one to its own.
struct Supply {
    ElementType source;
    ElementType goal;
    int units;
};
// One row for each source, because the search stops at the first. A kind listed here gives nothing
// to its own goal unless its row says so: a bee counts for honey, not for bees.
constexpr Supply kSupplies[] = {
    {SIMPLE, SIMPLE, kEndless},    {BLOCKER_DJEMBE_DRUM, BLOCKER_DJEMBE_DRUM, kEndless},
    {CHEST, CHEST, kEndless},      {SAFEBOX, SAFEBOX_RING, kEndless},
    {CLAM, CLAM_PEARL, kEndless},  {BUBBLE_SPONGE, BUBBLE, kEndless},
    {FRUIT_PLATE, FRUIT_PLATE, 6}, {FIREFLY_JAR, FIREFLY, 3},
    {BEE, BEE_HONEY, 1},           {SURPRISE_BOX, BLOCKER_COCOS, 1},
};
/// They never move and never leave.
constexpr ElementType kFixtures[] = {
    BLOCKER_STONE_HEAD, BLOCKER_DJEMBE_DRUM, CHEST, SAFEBOX, CLAM, BUBBLE_SPONGE, GEYSER, ICE_GENERATOR};

// A kind that is not in the table gives 1 to its own goal and 0 to others.
int unitsFrom(ElementType source, ElementType goal) {
    const auto* supply = std::ranges::find(kSupplies, source, &Supply::source);
    if (supply == std::end(kSupplies)) return source == goal ? 1 : 0;
    return supply->goal == goal ? supply->units : 0;
}

/// Goes through the rules on a board that has just been built.
class Inspector {
public:
    // Keeps references, so the Inspection must outlive the Inspector and have its data and layout
    // before run is called.
    Inspector(Grid& builtGrid, Inspection& inspection) : grid(builtGrid), level(inspection), data(inspection.data) {}

    void run() {
        checkNumbers();
        checkGoals();
        checkDescriptors();
        for (IElement* element : grid.RegisteredElements()) {
            level.kinds.insert(element->Type());
            checkElement(*element);
        }
        require(!grid.hasInstantMatches(), "a match stands at the start");
        require(std::ssize(grid.findReplaceableElements()) >= kLeastPlainPieces,
                "fewer than five plain pieces are free");
        checkRefill();
    }

private:
    // Keeps each text once, so a fault shared by many elements is listed a single time. It does
    // not stop anything: code after a failed check must still cope with what failed.
    void require(bool holds, const std::string& fault) {
        if (!holds && std::ranges::count(level.faults, fault) == 0) level.faults.push_back(fault);
    }

    bool hasColor(int color) const {
        // An empty list means that the level does not restrict its colours.
        return data.elementColors.empty() || std::ranges::count(data.elementColors, color) > 0;
    }
    bool spawns(ElementType type) const {
        return data.spawnableMechanic.elementType == type && data.spawnableMechanic.probability > 0;
    }
    int countOf(ElementType type) const {
        return static_cast<int>(std::ranges::count(grid.RegisteredElements(), type, &IElement::Type));
    }
    // Looks at the top element only; a cell without one holds no fixture.
    bool holdsFixture(CellRC rc) const {
        const IElement* element = grid.getTopElement(rc);
        return element && std::ranges::count(kFixtures, element->Type()) > 0;
    }

    void checkNumbers() {
        require(data.ColumnCount <= kMostColumns && data.RowCount <= kMostRows, "the board is larger than 11 by 9");
        require(data.moves > 0, "it gives no moves");
        require(data.reward > 0, "it pays no reward");
        require(std::ranges::min(data.starScores) > 0, "a star score is not positive");
        require(!spawns(BUTTERFLY) || data.spawnableMechanic.concurrentLimit > 0, "butterflies need concurrents");
    }

    void checkGoals() {
        require(!data.goals.empty(), "it has no goal");
        std::set<std::pair<ElementType, int>> seen;
        for (const auto& [descriptor, amount] : data.goals) {
            const auto& [type, color, charge] = descriptor;
            const std::string goal = fmt::format("the goal {}", toString(type));
            // The charge is left out of the key, so two goals that differ in nothing else count as
            // the same.
            require(seen.emplace(type, color).second, goal + " is there twice");
            require(amount > 0, goal + " asks for nothing");
            require(type != SIMPLE || hasColor(color), goal + " is of a colour that the level lacks");
            // The supply is counted by kind, without regard to colour.
            require(amount <= supplyOf(type), goal + " asks for more than there is");
        }
    }

    // For most goals, adds up what the elements on the board give: two firefly jars supply 6, so a
    // goal of 7 is a fault.
    int supplyOf(ElementType goal) const {
        // Carpet spreads, so its supply is the number of cells that it can cover, provided that
        // some is there at the start. A cell qualifies if its floor is carpet already, or if it
        // has no floor and no fixture on top.
        if (goal == SPREADING_GRASS) {
            const auto canBeLaid = [this](CellRC rc) {
                const IElement* floor = grid.getElement(rc, ElementLayer::SUBSTATE);
                return floor ? floor->Type() == SPREADING_GRASS : !holdsFixture(rc);
            };
            return countOf(goal) > 0 ? static_cast<int>(std::ranges::count_if(grid.ActiveCells(), canBeLaid)) : 0;
        }
        const ElementType spawned = data.spawnableMechanic.elementType;
        // A kind that keeps coming in supplies its goal without end, even if none is on the board
        // yet.
        int supply = spawns(spawned) && unitsFrom(spawned, goal) > 0 ? kEndless : 0;
        for (const IElement* element : grid.RegisteredElements()) {
            // With any chance of a booster inside, a gift cannot be counted on for the element
            // that its goal needs, so it adds nothing.
            const bool mayHoldBooster =
                element->Type() == SURPRISE_BOX && data.surpriseBoxMechanic.boosterProbability > 0;
            if (!mayHoldBooster) supply += unitsFrom(element->Type(), goal);
        }
        return supply;
    }

    // Works on the text, because that shows whether a piece has a fixed colour: ".3" has one, "."
    // has none.
    void checkDescriptors() {
        const auto descriptors = engine::split(level.layout, ',');
        require(std::ssize(descriptors) == data.RowCount * data.ColumnCount,
                "the layout has more cells than the board");
        for (const std::string_view text : descriptors) {
            const std::size_t piece = text.find('.');
            const bool hasPiece = piece != text.npos;
            // The first digit from the dot on must come directly after it. Without a dot, piece +
            // 1 would wrap round to 0, hence the test of hasPiece in front.
            const bool isColored = hasPiece && text.find_first_of("123456", piece) == piece + 1;
            require(hasPiece || text.find("BUBBLE") == text.npos, "a bubble has no piece");
            require(!hasPiece || isColored || text.find("JP") == text.npos, "a chained piece has no fixed colour");
        }
    }

    void checkElement(IElement& element) {
        // Elements that can be boosted are exempt from the colour rule.
        if (const IElementColorable* colored = element.asColorable(); colored && !element.asBoostable()) {
            require(hasColor(static_cast<int>(colored->Color())),
                    fmt::format("a {} is of a colour that the level lacks", toString(element.Type())));
        }
        // Being at the top matters to kakapos and nests, which need a cell above them.
        const bool isAtTop =
            grid.ContainsElement(&element) && grid.GetColumnTopCell(element.RC().column).rc == element.RC();
        switch (element.Type()) {
            case COLOR_FLOWER:
                return require(data.elementColors.empty() || data.elementColors.size() == kAllColors,
                               "a colour flower needs all six colours");
            case KAKAPO:
                return require(!isAtTop && (spawns(KAKAPO_FEATHER) || countOf(KAKAPO_FEATHER) > 0),
                               "a kakapo needs feathers and a start below the top");
            case EGG_NEST:
                return require(!isAtTop && (spawns(EGG) || countOf(EGG) > 0), "a nest needs eggs and a cell above it");
            case CALENDAR:
                return require(isWeighedDown(element), "a calendar needs a bush or a stone on it");
            default:
                return;
        }
    }

    // One suitable cell is enough, not the whole area.
    bool isWeighedDown(const IElement& calendar) const {
        bool found = false;
        grid.ForEachElementCell(calendar, [&](CellHolder holder) {
            IElement* top = grid.getTopElement(holder.rc);
            // Looks through a cage at what it holds; that may be null, so the next line tests it
            // again.
            if (top && top->asCageable()) top = top->asCageable()->getProtegee();
            found |= top && (top->Type() == BLOCKER_BUSH || top->Type() == BLOCKER_STONE);
        });
        return found;
    }

    /// Pieces come in at the top of a column, fall through holes, and roll off whatever they land on.
    void checkRefill() {
        // Above the first row each column counts as fed. From there the state is carried down one
        // row at a time.
        std::vector<bool> isFed(data.ColumnCount, true);
        for (int row = 0; row < data.RowCount; ++row) {
            // The row above is kept as it was, so that a column updated in this row does not feed
            // its neighbour within the same row.
            const std::vector<bool> wasFed = isFed;
            const auto rollsFrom = [&](int column) {
                // The test for the cell comes first: it fails for columns beyond either side,
                // which keeps wasFed from being read out of range. The neighbouring column must
                // also reach down to this row.
                return grid.cellExists({row - 1, column}) && wasFed[column] &&
                       grid.GetColumnBottomCell(column).rc.row >= row;
            };
            for (int column = 0; column < data.ColumnCount; ++column) {
                // A hole leaves the column's state unchanged, which is how pieces fall through it.
                if (!grid.cellExists({row, column})) continue;
                const bool isSolid = holdsFixture({row, column});
                // A fixture cuts off its column: with one in row 3, column 4, the cell below it
                // must be fed from column 3 or 5. Rows and columns in the message count from 0.
                isFed[column] = !isSolid && (wasFed[column] || rollsFrom(column - 1) || rollsFrom(column + 1));
                require(isSolid || isFed[column], fmt::format("no piece can reach row {}, column {}", row, column));
            }
        }
    }

    Grid& grid;
    Inspection& level;
    const LevelConfigData& data;
};

}  // namespace

Inspection inspectLevel(const std::string& levelText, std::uint64_t seed) {
    Inspection level;
    try {
        bot::MatchSettings settings;
        settings.seed = seed;
        bot::HeadlessMatch match(levelText, settings);
        // Read after the match has been made, since the current configuration is that of the level
        // it was given.
        level.data = LevelConfig::current().Data();
        level.layout = LevelConfig::current().levelLayout();

        Grid& grid = match.board().grid;
        // Cells appear only as frames run. The loop ends with the first active cells or at the
        // limit.
        for (int frame = 0; frame < kFramesToBuild && grid.ActiveCells().empty(); ++frame) match.runFrame();
        Inspector(grid, level).run();
    } catch (const std::runtime_error& error) {
        // Replaces whatever was found before the error. Exceptions of other families, such as
        // std::logic_error, pass on to the caller.
        level.faults = {error.what()};
    }
    return level;
}

}  // namespace quillo::leveltool
