#pragma once

#include <cstdint>
#include <vector>

namespace quillo::leveltool {

struct Ingredient;
struct Kit;

/// What a level is made of. The first ingredient leads; the last is the first to go if they do not make a good level.
using Recipe = std::vector<const Ingredient*>;

/// The recipe of every level, by its number; empty for 0 and for those that are drawn by hand.
std::vector<Recipe> planCampaign(const Kit& kit, std::uint64_t seed);

/// The share of its games that the greedy bot should win.
double targetWinRate(int level);
/// The coins for a win, besides those for the moves left.
int rewardOf(int level);

}  // namespace quillo::leveltool
