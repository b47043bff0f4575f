#pragma once

#include <span>
#include <string_view>

#include "levels/level_draft.h"

namespace quillo::leveltool {

class Canvas;

/// One kind of element, with what it takes to make a level of it.
struct Ingredient {
    /// Ingredients are arranged in this order, so that each finds room and the later ones can follow the earlier.
    enum class Stage { Fixture, Heap, Cover, Floor };
    /// What a level has only one of, or has to provide.
    enum Needs : unsigned {
        kNothing = 0,
        kSpawnRule = 1,
        kFloorLayer = 2,
        /// A way to every cell, which whatever stays for ever would bar.
        kClearWay = 4,
        kStaysForEver = 8,
        kSixColors = 16,
    };

    std::string_view name;
    /// The level that introduces it to the last of the test groups.
    int arrival = 0;
    /// How often it leads a level, compared with the others; 0 for an obstacle, which has no goal.
    int weight = 0;
    Stage stage = Stage::Heap;
    unsigned needs = kNothing;
    /// The key of its goal, without "ELEMENT_".
    std::string_view goal;
    /// Gives what its goal asks for.
    Demand (*arrange)(Canvas& canvas) = nullptr;
    /// The names of those that it plays well with, parted by spaces.
    std::string_view partners;

    bool goesWith(const Ingredient& other) const;
};

/// In the order of their arrival.
std::span<const Ingredient> ingredients();
/// Throws for a name that none has.
const Ingredient& ingredient(std::string_view name);

}  // namespace quillo::leveltool
