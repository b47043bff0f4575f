#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "board/cell.h"
#include "board/element_type.h"
#include "board/goals/goal_data.h"
#include "core/element_color.h"
#include "core/token.h"

namespace quillo {

/// The colours that a kakapo puts into its snapshot.
enum class KakapoColor { MAGENTA, BLUE, TEAL };

/// The colours that a paper lantern puts into its snapshot.
enum class LanternColor { AQUA, GREEN, PINK, PURPLE };

/// The bits that spreading grass puts into its snapshot's charge: the sides on which it joins other grass.
struct KnitSide {
    enum : int { NONE = 0, TOP = 1, BOTTOM = 2, LEFT = 4, RIGHT = 8 };
};

/// The snapshot of one element, without what it holds.
struct ElementChildData {
    Token token;
    ElementType type{};
    int color = 0;  ///< An ElementColor, or a colour of the kind's own palette.
    int charge = 0;
    ElementSize size;
    CellRC rc;
    ElementLayer layer = ElementLayer::SUBSTATE;
    bool isSwappable = false;
    GoalDescriptor option;  ///< The coming colour of a colour-changing piece; the petal that a flower has lost.
    bool active = false;
    bool hasBean = false;

    CellHolder Holder() const { return {rc, layer}; }
    void SetHolder(CellHolder holder) {
        rc = holder.rc;
        layer = holder.layer;
    }
};

/// The books on a shelf, slot by slot.
using ShelfBooks = std::array<std::optional<ElementChildData>, 5>;

/// The book or ring that a hit has just drawn out. The model waits for the report of its token too.
struct GivenUnit {
    ElementChildData element;
    std::optional<GoalData> goal;
};

/// The snapshot of one element that views are given.
struct ElementData : ElementChildData {
    ElementData() = default;
    ElementData(const ElementChildData& data) : ElementChildData(data) {}

    /// The bubble around a piece, or the element inside a cage or on a plank. Its token is invalid when there is none.
    ElementChildData child;
    /// What the element inside a cage holds in its turn: a bubble or a spider.
    ElementChildData grandchild;
    std::variant<std::monostate, ShelfBooks, GivenUnit> custom;
};

/// A swap as the player made it: the dragged element, and the one it was dragged onto.
struct ElementSwapData {
    Token origin;
    Token destination;
};

/// One element taking the cell of another.
struct ElementReplaceData {
    Token source;
    ElementData destination;
};

}  // namespace quillo
