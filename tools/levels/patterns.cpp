/*
 * Holds the figures as tables of small formulas, which callers get as spans. Many of the area
 * formulas subtract distances from the size, so that the depth grows by one with each step
 * inwards: the diamond of size 2 gives 3 in the centre, 2 one step away, 1 at two steps and 0 at
 * three. Spots, tops and bottoms are plain tests that give 1 or 0. A formula depends on nothing
 * but its place and size, so cells can be asked about in any order.
 */
#include "levels/patterns.h"

#include <algorithm>
#include <cstdlib>

namespace quillo::leveltool {
namespace {

using std::abs;
using std::max;
using std::min;
using At = const Place&;

// Zero is even, so a test on a distance takes in the middle or the edge it is measured from.
bool isEven(int number) {
    return number % 2 == 0;
}

/// Every other column, or every third, starting from the middle or beside it.
bool isSpaced(At at, int size) {
    // Sizes 1 to 4 pick the distances 1, 3, 5; then 0, 2, 4; then 0, 3, 6; then 1, 4, 7. Distances
    // count to both sides, so size 4 leaves one column free between its middle two and two columns
    // free elsewhere.
    return size <= 2 ? at.x % 2 == size % 2 : at.x % 3 == size % 3;
}

// clang-format off
constexpr Pattern kAreas[] = {
    /* bed */       [](At at, int size) { return size - at.up; },
    /* lining */    [](At at, int size) { return size - at.below; },
    /* hill */      [](At at, int size) { return size + 2 - at.up - at.x; },
    /* valley */    [](At at, int size) { return size + 2 - at.up - at.side; },
    /* diamond */   [](At at, int size) { return size + 1 - at.x - at.y; },
    /* low gem */   [](At at, int size) { return size + 1 - at.x - abs(at.up - size); },
    /* block */     [](At at, int size) { return size - max(at.x, at.y); },
    /* chest */     [](At at, int size) { return min(size + 1 - at.x, 4 - at.up); },
    /* corners */   [](At at, int size) { return size + 1 - at.side - min(at.up, at.down); },
    /* bins */      [](At at, int size) { return min(3 - at.side, size + 1 - at.up); },
    /* eyes */      [](At at, int size) { return 3 - abs(at.side - 2) - abs(at.up - size); },
    /* wings */     [](At at, int size) { return size + 1 - at.side - at.y; },
    /* towers */    [](At at, int size) { return at.side < 2 && at.up < size + 3 ? 2 - at.side : 0; },
    /* pillar */    [](At at, int size) { return at.x < 2 && at.up < size + 3 ? 2 - at.x : 0; },
    /* belt */      [](At at, int size) { return at.up == size ? 1 : at.up == size - 1 ? 2 : 0; },
    /* line */      [](At at, int size) { return at.up == size ? 1 + at.x % 2 : 0; },
    /* rungs */     [](At at, int size) { return isEven(at.up) && at.up <= size + 1 ? 3 - at.up / 2 : 0; },
    /* comb */      [](At at, int size) { return isEven(at.x) ? size + 1 - at.below : 0; },
    /* pickets */   [](At at, int size) { return isEven(at.side) && at.y <= size ? 1 + (at.y == 0) : 0; },
    /* chequers */  [](At at, int size) { return isEven(at.x + at.up) ? (size + 3 - at.up) / 2 : 0; },
    /* wave */      [](At at, int size) { return size - at.up + abs(at.x % 4 - 2) - 1; },
    /* crenels */   [](At at, int size) { return size - at.up + isEven(at.x); },
    /* vee */       [](At at, int size) { return at.up - at.x == size - 2 ? 2 : at.up - at.x == size - 1; },
    /* gable */     [](At at, int size) { return at.up + at.x == size + 1 ? 2 : at.up + at.x == size + 2; },
    /* saltire */   [](At at, int size) { return at.x == at.y && at.x <= size ? 1 + (at.x < 2) : 0; },
    /* cross */     [](At at, int size) { return min(at.x, at.y) == 0 ? (size + 3 - max(at.x, at.y)) / 2 : 0; },
    /* ring */      [](At at, int size) { return max(at.x, at.y) == size ? 1 + (at.x == at.y) : 0; },
    /* lozenge */   [](At at, int size) { return at.x + at.y == size ? 1 + (min(at.x, at.y) == 0) : 0; },
    /* target */    [](At at, int size) { return isEven(at.x + at.y) ? (size + 2 - at.x - at.y) / 2 : 0; },
    /* trim */      [](At at, int size) { return at.isOnRim && at.up < 2 * size + 1 ? 1 + (at.below == 0) : 0; },
};

// The written return type is needed: a lambda that returns bool does not convert to Pattern, whose
// result is int. Size moves or spreads the cells. For size 3, the necklace starts at height 2 in
// the middle and is at 3 and 4 at the distances 2 and 4, while the arc starts at 4 and falls to 3
// and 2.
constexpr Pattern kSpots[] = {
    /* row */       [](At at, int size) -> int { return at.up == size && isEven(at.x); },
    /* odd row */   [](At at, int size) -> int { return at.up == size && !isEven(at.x); },
    /* footing */   [](At at, int size) -> int { return at.below == 0 && at.up < 3 && isSpaced(at, size); },
    /* plinth */    [](At at, int size) -> int { return at.below == 0 && at.x < size; },
    /* flanks */    [](At at, int size) -> int { return at.below == 0 && at.side < size; },
    /* sconces */   [](At at, int size) -> int { return at.side == 0 && isEven(at.up) && at.up <= 2 * size; },
    /* pair */      [](At at, int size) -> int { return at.x == 2 && at.up == size; },
    /* four */      [](At at, int size) -> int { return at.x == size && at.y == 2; },
    /* five */      [](At at, int size) -> int { return at.x == at.y && (at.x == 0 || at.x == size + 1); },
    /* compass */   [](At at, int size) -> int { return min(at.x, at.y) == 0 && max(at.x, at.y) == size + 1; },
    /* necklace */  [](At at, int size) -> int { return isEven(at.x) && at.up == size - 1 + at.x / 2; },
    /* arc */       [](At at, int size) -> int { return isEven(at.x) && at.up == size + 1 - at.x / 2; },
    /* spine */     [](At at, int size) -> int { return at.x == 0 && isEven(at.up) && at.up <= 2 * size; },
    /* studs */     [](At at, int size) -> int { return isSpaced(at, size) && (at.up == 1 || at.up == 4); },
};

// A column's top is found by having nothing above it, so it may lie at any height. More than 4
// cells below means a column of at least six, which leaves short columns out. The second entry
// gives the middle column for size 1 and a pair at distance 2 for size 3.
constexpr Pattern kTops[] = {
    [](At at, int size) -> int { return at.above == 0 && at.below > 4 && isSpaced(at, size); },
    [](At at, int size) -> int { return at.above == 0 && at.below > 4 && at.x == size - 1; },
};

// The same tests upside down, except that the second entry uses the distance size instead of size
// - 1. For size 2 its cells are at distance 2 and those of the tops at distance 1, so the two do
// not share a column.
constexpr Pattern kBottoms[] = {
    [](At at, int size) -> int { return at.below == 0 && at.above > 4 && isSpaced(at, size); },
    [](At at, int size) -> int { return at.below == 0 && at.above > 4 && at.x == size; },
};
// clang-format on

}  // namespace

// The tables live as long as the program, so a caller may keep the span.
std::span<const Pattern> areaPatterns() {
    return kAreas;
}
std::span<const Pattern> spotPatterns() {
    return kSpots;
}
std::span<const Pattern> topPatterns() {
    return kTops;
}
std::span<const Pattern> bottomPatterns() {
    return kBottoms;
}

}  // namespace quillo::leveltool
