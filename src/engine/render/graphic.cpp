/*
 * Reads a graphic's template fields, tests touches against its node's rectangle, and adds it to
 * the node's list when attached.
 */
#include "engine/render/graphic.h"

#include "engine/resources/fields.h"

namespace quillo::engine {

void Graphic::describe(Fields& fields) {
    fields.field("color", color_);
    fields.field("catchesTouches", catchesTouches);
}

bool Graphic::covers(Vec2 localPoint) const {
    return node().rect().contains(localPoint);
}

void Graphic::onAttach() {
    node().graphics_.push_back(this);
}

}  // namespace quillo::engine
