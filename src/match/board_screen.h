#pragma once

#include "board/cell.h"
#include "core/token.h"
#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/inject/view.h"

namespace quillo {

/// The board on screen, as the match's HUD, tutorial and hand boosters see it; the board's view is one. They find it
/// in the scene.
class BoardScreen : public engine::View {
public:
    /// The world position of a cell's centre.
    virtual Vec2 cellPosition(CellRC rc) const = 0;
    /// The node that shows an element, or null.
    virtual engine::Node* getElement(Token token) const = 0;
    /// The box, in world units, around the cells and the frame that runs round them; empty before they are laid.
    virtual engine::Rect cellArea() const = 0;
    /// The same box for the rows of cells that reach into the band of world heights from `bottom` to `top`: what
    /// something at that height must keep clear of. Empty where no row reaches.
    virtual engine::Rect cellAreaBetween(float bottom, float top) const = 0;
    /// The cells have been laid, and `cellArea` tells where.
    engine::Event<> cellsLaid;
};

}  // namespace quillo
