/*
 * Makes a level by trial: compose() puts a recipe on a shape, tune() judges the board by play, and
 * build() goes on until one is good or the tries run out. Levels drawn by hand skip the search and
 * are tuned only for missing moves. The random numbers start from the campaign seed and the
 * level's number, so levels can be built in any order with the same result.
 */
#include "levels/level_builder.h"

#include <fmt/format.h>

#include <algorithm>

#include "levels/canvas.h"
#include "levels/ingredients.h"
#include "levels/kit.h"
#include "levels/tuning.h"

namespace quillo::leveltool {
namespace {

/// The boards that are tried before the recipe loses its last ingredient.
constexpr int kBoardsPerRecipe = 120;
constexpr int kMostBoards = 1500;
/// Levels take turns among so many sets of shapes, so that no shape comes back sooner.
constexpr int kShapeSets = 7;
constexpr int kFewColors = 4;
constexpr int kUsualColors = 5;
constexpr int kFewestPieces = 20;
constexpr std::size_t kMostGoals = 3;
/// By colour, from 1.
constexpr std::string_view kPieceGoals[] = {"01", "06", "03", "04", "05", "02"};

/// Whether there is too little on the board to look at.
bool isBare(const LevelDraft& level) {
    constexpr int kFewestElements = 9;
    int elements = 0;
    for (const auto& row : level.cells) {
        // Plain pieces "." and "_" cells don't count.
        for (const std::string& cell : row) elements += cell != "." && cell != "_";
    }
    return elements < kFewestElements;
}

/// Pieces are the goal of a level that has no other, and now and then a second or third.
void addPieceGoals(Canvas& canvas, std::size_t otherGoals) {
    // Without other goals there are two piece goals. With one or two others, a quarter of the
    // levels get one more; with three, none do.
    const int count = otherGoals == 0 ? 2 : otherGoals < kMostGoals && canvas.random.range(0, 4) == 0;
    std::vector<int> colors = canvas.colors();
    canvas.random.shuffle(colors);
    for (int i = 0; i < count; ++i) canvas.addGoal(kPieceGoals[colors[i] - 1], Demand::atLeast(kFewestPieces));
}

}  // namespace

// The kit is kept by reference and must outlive the builder. The recipes are planned from the kit
// and the seed, so those members have to stay declared before them. Each set needs at least one
// shape, or compose() would have none to pick from.
LevelBuilder::LevelBuilder(const Kit& levelKit, std::uint64_t campaignSeed)
    : kit(levelKit), seed(campaignSeed), recipes(planCampaign(kit, seed)) {
    if (kit.shapes.size() < kShapeSets) throw std::runtime_error("the kit has too few shapes");
}

LevelDraft LevelBuilder::build(const std::string& name) const {
    const int number = std::atoi(name.c_str());
    // Only the number counts here, so "12" and "12T" give the same level unless one of them is
    // drawn by hand.
    engine::Random random(engine::Random(seed).next() + number);
    if (const auto drawn = kit.drawn.find(name); drawn != kit.drawn.end()) {
        LevelDraft level = drawn->second;
        level.reward = rewardOf(number);
        if (level.moves == 0) setMoves(level, random);
        return level;
    }

    Recipe recipe = recipes.at(number);
    const bool isArrival = recipe.front()->arrival == number;
    for (int board = 1; board <= kMostBoards; ++board) {
        // Drops the last ingredient at boards 120, 240 and so on, but never the front one, which
        // leads the level and is named in the error.
        if (board % kBoardsPerRecipe == 0 && recipe.size() > 1) recipe.pop_back();
        // Handed over by copy, so both colour counts start from the same state and get the same
        // shape and canvas seed.
        const engine::Random boardRandom(random.next());
        // A board that is too hard gets a second chance with a colour less.
        for (const int colorCount : {kUsualColors, kFewColors}) {
            auto level = compose(number, recipe, colorCount, boardRandom);
            if (!level) break;
            const Verdict verdict = tune(*level, random);
            if (verdict == Verdict::Good && (isArrival || !isBare(*level))) return *level;
            // The board plays well but looks empty, so all later boards get two more ingredients.
            // They go to the end, where they are also the first to be dropped.
            if (verdict == Verdict::Good) recipe.insert(recipe.end(), {&ingredient("boosters"), &ingredient("bushes")});
            // A recipe that needs all six colours ignores the count, so a second try would only
            // repeat the same board.
            if (verdict != Verdict::TooHard || std::ssize(level->colors) != colorCount) break;
        }
    }
    throw std::runtime_error(fmt::format("no board with {} plays well", recipe.front()->name));
}

std::optional<LevelDraft> LevelBuilder::compose(int number, Recipe recipe, int colorCount,
                                                engine::Random random) const {
    std::vector<int> colors{1, 2, 3, 4, 5, 6};
    random.shuffle(colors);
    const auto needsAllColors = [](const Ingredient* each) { return each->needs & Ingredient::kSixColors; };
    if (std::ranges::none_of(recipe, needsAllColors)) colors.resize(colorCount);
    std::ranges::sort(colors);

    const int set = number % kShapeSets;
    // Set s holds the shapes s, s + 7, s + 14 and so on. With 16 shapes, set 1 has (16 - 1 + 6) /
    // 7 = 3 of them (1, 8, 15) and set 2 has two (2, 9).
    const int shapesInSet = (static_cast<int>(kit.shapes.size()) - set + kShapeSets - 1) / kShapeSets;
    const Drawing& shape = kit.shapes[set + kShapeSets * random.range(0, shapesInSet)];
    Canvas canvas(shape, colors, random.next());

    // Stable, so that ingredients of one stage keep the recipe's order. It sorts a copy, which
    // leaves the leading ingredient at the front in build().
    std::ranges::stable_sort(recipe, {}, &Ingredient::stage);
    for (const Ingredient* each : recipe) {
        const Demand demand = each->arrange(canvas);
        if (!each->goal.empty()) canvas.addGoal(each->goal, demand);
    }
    // Weight is 0 for ingredients without a goal, so this counts the goals that were added above.
    addPieceGoals(canvas, std::ranges::count_if(recipe, &Ingredient::weight));

    auto level = canvas.finish();
    if (level) {
        level->number = number;
        level->reward = rewardOf(number);
    }
    return level;
}

}  // namespace quillo::leveltool
