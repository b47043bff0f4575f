/*
 * Decides what each level of the campaign is made of, how often it should be won and what it pays.
 * The planner goes through the levels once, in ascending order, because a recipe depends on those
 * before it: on who has led lately and on the goals of the level before. Goals of levels drawn by
 * hand are looked up in the kit, on both sides of the level being planned. Win rate and reward
 * need no plan; they follow from the level's number and, for the win rate, from the arrivals.
 */
#include "levels/campaign.h"

#include <algorithm>
#include <cmath>

#include "core/quillo_const.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "levels/ingredients.h"
#include "levels/kit.h"

namespace quillo::leveltool {
namespace {

constexpr int kLevels = QuilloConst::LEVELCOUNT;

/// A newcomer leads again so many levels after its arrival.
constexpr int kReprises[] = {2, 5};
/// The levels for which an ingredient that has led does not lead again, as far as there are others.
constexpr int kLongestRest = 12;
/// From here on a level may have three ingredients.
constexpr int kFirstRichLevel = 70;
// A name that stands twice gets two lots in addOneOf, so boosters and tiles come up twice as often
// as the others when everything fits.
constexpr std::string_view kExtras =
    "boosters boosters bushes stones chains cages ice tiles tiles bears snails frost heads";

// Runs from 0 at level 1 to 1 at the last level. The 1.0 keeps the division from being one of
// integers.
double progress(int level) {
    return (level - 1.0) / (kLevels - 1);
}

// Callers may ask for levels below 1, as drawRecipe does near the start. The result points into
// the list of ingredients, and hasLed compares such pointers by address.
const Ingredient* arrivalAt(int level) {
    const auto found = std::ranges::find(ingredients(), level, &Ingredient::arrival);
    return found == ingredients().end() ? nullptr : &*found;
}

/// Draws the recipes in order, so that no goal of a level is also one of the level before.
class Planner {
public:
    Planner(const Kit& levelKit, std::uint64_t seed) : kit(levelKit), random(seed) {}

    // Each round appends one recipe before filling it, so that recipes[level] is the current one.
    // The list is not cleared at the start, so a planner is good for one call.
    std::vector<Recipe> plan() {
        for (level = 1; level <= kLevels; ++level) {
            recipes.emplace_back();
            // The kit's keys are level numbers as text, such as "12". The recipe stays empty, even
            // if an ingredient arrives at this level.
            if (kit.drawn.contains(std::to_string(level))) continue;
            if (const Ingredient* newcomer = arrivalAt(level)) {
                // A newcomer gets its first level to itself, without partner or extra.
                recipes.back() = {newcomer};
            } else {
                drawRecipe();
            }
        }
        return recipes;
    }

private:
    void drawRecipe() {
        Recipe& recipe = recipes.back();
        // Level 12 looks back at the arrivals of levels 10 and 7. If both fit, the one from level
        // 10 comes first and leads.
        for (const int delay : kReprises) {
            const Ingredient* newcomer = arrivalAt(level - delay);
            if (newcomer && fits(*newcomer)) recipe.push_back(newcomer);
        }
        // A weight of 0 counts as false here: if the reprises have brought nothing with a weight,
        // a leader is drawn and put before them.
        if (std::ranges::none_of(recipe, &Ingredient::weight)) addLeader();
        if (recipe.size() < 2) addOneOf(recipe.front()->partners);
        // The upper bound of range is exclusive, so two levels in three try for a further
        // ingredient, half of them among the extras.
        if (level >= kFirstRichLevel && random.range(0, 3) > 0) {
            addOneOf(random.range(0, 2) == 0 ? kExtras : recipe.front()->partners);
        }
    }

    // Starts with the longest rest and shortens it until someone can lead. At a rest of 12, an
    // ingredient of weight 1 must not have led within 24 levels, one of weight 4 within 6.
    void addLeader() {
        for (int rest = kLongestRest; rest >= 0; --rest) {
            Recipe lots;
            for (const Ingredient& candidate : ingredients()) {
                // The favourites rest less.
                if (candidate.weight > 0 && fits(candidate) && !hasLed(candidate, 2 * rest / candidate.weight)) {
                    // One lot for each unit of weight, so the chance to lead is proportional to
                    // it.
                    lots.insert(lots.end(), candidate.weight, &candidate);
                }
            }
            if (lots.empty()) continue;
            recipes.back().insert(recipes.back().begin(), lots[random.range(0, std::ssize(lots))]);
            return;
        }
        throw std::logic_error("nothing can lead level " + std::to_string(level));
    }

    // Leaves the recipe as it is if none of the names fits.
    void addOneOf(std::string_view names) {
        Recipe lots;
        for (const std::string_view name : engine::split(names, ' ')) {
            if (fits(ingredient(name))) lots.push_back(&ingredient(name));
        }
        if (!lots.empty()) recipes.back().push_back(lots[random.range(0, std::ssize(lots))]);
    }

    // The range includes the current level's recipe, and max keeps it from starting before level
    // 0. Empty recipes have no leader and are passed over.
    bool hasLed(const Ingredient& candidate, int within) const {
        return std::any_of(recipes.begin() + std::max(0, level - within), recipes.end(),
                           [&](const Recipe& recipe) { return !recipe.empty() && recipe.front() == &candidate; });
    }

    // The arrival must lie strictly before this level. The level after matters only where it is
    // drawn by hand, since it has no recipe yet.
    bool fits(const Ingredient& candidate) const {
        return candidate.arrival < level && !isGoalOf(level - 1, candidate) && !isGoalOf(level + 1, candidate) &&
               std::ranges::all_of(recipes.back(), [&](const Ingredient* other) { return other->goesWith(candidate); });
    }

    bool isGoalOf(int other, const Ingredient& candidate) const {
        if (candidate.goal.empty()) return false;
        if (const auto drawn = kit.drawn.find(std::to_string(other)); drawn != kit.drawn.end()) {
            return std::ranges::count(drawn->second.goals, "ELEMENT_" + std::string(candidate.goal),
                                      &LevelDraft::Goal::key) > 0;
        }
        // The comparison comes first because recipes has no element yet for a later level.
        return other < level && std::ranges::count(recipes[other], candidate.goal, &Ingredient::goal) > 0;
    }

    const Kit& kit;
    engine::Random random;
    // Starts with one empty recipe for level 0, so that index and level number agree.
    std::vector<Recipe> recipes{1};
    int level = 0;
};

}  // namespace

std::vector<Recipe> planCampaign(const Kit& kit, std::uint64_t seed) {
    return Planner(kit, seed).plan();
}

double targetWinRate(int level) {
    constexpr int kLastFirstStep = 10;
    constexpr int kLastGentleLevel = 50;
    // By the level's last digit: two climbs, the second to a hard level, and a breather after each.
    constexpr double kGentle[] = {0.92, 0.90, 0.88, 0.84, 0.78, 0.90, 0.86, 0.82, 0.78, 0.73};
    constexpr double kRhythm[] = {0.76, 0.70, 0.63, 0.56, 0.48, 0.73, 0.64, 0.55, 0.48, 0.27};
    constexpr double kFirstSteps = 0.98;
    constexpr double kArrival = 0.79;
    /// Lost by the last level.
    constexpr double kDecline = 0.04;

    if (level <= kLastFirstStep) return kFirstSteps;
    // An arrival takes the easiest slot, 0.92, whatever its digit; otherwise level 23 takes slot
    // 3, which is 0.84.
    if (level <= kLastGentleLevel) return kGentle[arrivalAt(level) ? 0 : level % 10];
    return arrivalAt(level) ? kArrival : kRhythm[level % 10] - kDecline * progress(level);
}

int rewardOf(int level) {
    constexpr double kFirst = 50;
    constexpr double kLast = 175;
    // Level 1 pays 50 and the last level 175; halfway, 112.5 is rounded to 113.
    return static_cast<int>(std::lround(std::lerp(kFirst, kLast, progress(level))));
}

}  // namespace quillo::leveltool
