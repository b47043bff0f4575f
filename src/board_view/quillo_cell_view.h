#pragma once

#include <array>

#include "board/grid_data.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quillo {

/// The tile under one cell, and the parts of the board's frame that touch it. It only switches its template's pieces.
///
/// Template fields: `back`, `topBorder` and the other three, `topLeftOuterCorner`, `topLeftInnerCorner` and the other
/// six, and `shade`, the tint of every second tile.
class QuilloCellView final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    /// The back and the corners move to the two dumps, so that they are drawn over the borders of all cells.
    void init(const CellData& cell, engine::Node& backDump, engine::Node& cornerDump);

private:
    using Pieces = std::array<engine::Handle<engine::Node>, 4>;

    engine::Handle<engine::Node> back;
    Pieces borders;
    Pieces outerCorners;
    Pieces innerCorners;
    Color shade;
};

}  // namespace quillo
