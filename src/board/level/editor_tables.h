#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/element_type.h"
#include "core/element_color.h"
#include "engine/render/sprite.h"
#include "engine/resources/registry.h"
#include "engine/scene/component.h"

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

/// A level editor's palette of cell codes, with the pictures that it shows them by.
class ElementArr {
public:
    struct ElementData {
        std::string_view itemKey;
        ElementType type;
        ElementColor color;
        std::string_view textureName;  ///< A key of resourceSpriteMap.
        int layer;                     ///< 0 on the floor, 1 a piece, 2 over the piece.
    };

    static constexpr std::string_view kSpriteFolder = "texture/ForEdit/";

    /// The one of the run.
    static ElementArr& GetInstance();

    /// Loads the pictures, then gives the palette.
    std::span<const ElementData> GetElementDatas();
    /// Loads every picture of kSpriteFolder into resourceSpriteMap. The game itself ships none: an editor brings them.
    void GetSprite();
    /// The name of the code's kind, followed by its colour if it has one; empty for a code that is not in the palette.
    static std::string FindTextureStr(std::string_view itemKey);

    /// The pictures by their names in upper case, as the palette's textureName gives them.
    std::map<std::string, engine::SpriteRef> resourceSpriteMap;
};

/// Fits a layout to a board size.
struct LayoutArr {
    /// The layout's descriptors, cut short or filled up with random pieces.
    static std::vector<std::string> GetLayoutArr(std::string_view layout, int row, int col);
};

/// A mark that a level editor's scene may put on a node. It holds nothing and does nothing.
class Square final : public engine::Component {};

/// Lets templates name the editor's components.
void registerLevelEditorComponents(engine::ComponentRegistry& registry);

}  // namespace quillo
