#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/element_type.h"
#include "core/element_color.h"

namespace quillo {

/// The goals that a level editor offers. The game itself reads none of these tables.
struct GoalArr {
    struct GoalData {
        int goalKey;
        std::string_view goalType;
        std::string_view goalName;
    };

    static std::span<const GoalData> GetGoalDataForEdit();
    /// 0 for a text that is not in the list.
    static int GetGoalInd(std::string_view goalTypeStr);
    /// Empty for a key that is not in the list.
    static std::string_view GetGoalType(int goalTypeInt);
};

/// A level editor's palette of cell codes.
struct ElementArr {
    struct ElementData {
        std::string_view itemKey;
        ElementType type;
        ElementColor color;
        std::string_view textureName;
        int layer;  ///< 0 on the floor, 1 a piece, 2 over the piece.
    };

    static std::span<const ElementData> GetElementDatas();
    /// The name of the code's kind, followed by its colour if it has one; empty for a code that is not in the palette.
    static std::string FindTextureStr(std::string_view itemKey);
};

/// Fits a layout to a board size.
struct LayoutArr {
    /// The layout's descriptors, cut short or filled up with random pieces.
    static std::vector<std::string> GetLayoutArr(std::string_view layout, int row, int col);
};

}  // namespace quillo
