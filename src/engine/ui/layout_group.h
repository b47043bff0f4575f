#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quillo::engine {

/// Changes the room that a LayoutGroup gives this node. Template fields: `minWidth`, `minHeight`, `ignore`.
class LayoutElement final : public Component {
public:
    /// Above 0, it is used in place of the node's own size.
    float minWidth = 0;
    float minHeight = 0;
    bool ignore = false;

    void describe(Fields& fields) override;
};

/// Places its active children in a row, a column or a grid, each frame, without resizing them.
///
/// Template fields: `direction` ("horizontal" or "vertical"), `columns` (makes a grid), `spacing`, `padding` (both a
/// number or [x, y]), `align` ([x, y] from 0 to 1; centred by default) and `fit` (resize the node to its content,
/// along the direction).
class LayoutGroup final : public Component {
public:
    void describe(Fields& fields) override;
    void arrange();

private:
    struct Slot {
        Node* node;
        Vec2 size;
    };

    void onLateUpdate() override { arrange(); }
    Vec2 lineSize(std::size_t first, std::size_t count) const;

    bool vertical_ = false;
    int columns_ = 0;
    Vec2 spacing_{0};
    Vec2 padding_{0};
    Vec2 align_{0.5f};
    bool fit_ = false;
    std::vector<Slot> slots_;
};

/// Arranges every live group now, inner ones first, instead of late in the frame.
void updateLayouts();

}  // namespace quillo::engine
