#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/canvas.h"
#include "engine/scene/component.h"

namespace quillo {

class BoardScreen;

/// Keeps the panels to the left of the board, and the level's header above them, clear of the board: where the window
/// leaves less room beside the board than the template gives them, they shrink together and stand in the middle of the
/// room that there is, the header aligned with them. It lays them out again when the board is laid and when the window
/// takes another shape. Template fields: `board`, `panels`, `header` and `tucked`.
class BesideBoardLayout final : public engine::Component, public engine::CanvasListener {
public:
    /// The least room between the panels and the window's edge or the board, in canvas units.
    static constexpr float kGap = 24;

    void describe(engine::Fields& fields) override;
    void onStart() override;
    void onCanvasResized() override;

    void layOut();

private:
    struct Placed {
        engine::Handle<engine::Node> node;
        Vec2 anchoredPosition;
        Vec2 scale;
    };
    /// Back to the template's place and size.
    void restore();

    engine::Handle<BoardScreen> board;
    std::vector<engine::Handle<engine::Node>> panels;
    engine::Handle<engine::Node> header;
    /// A part of the header that goes under it where the header and it have no room side by side.
    engine::Handle<engine::Node> tucked;
    std::vector<Placed> placed;
};

}  // namespace quillo
