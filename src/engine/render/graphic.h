#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quillo::engine {

class DrawList;

namespace detail {
/// Set by whatever changes the picture; a frame in which it stays clear is not drawn.
inline bool pictureChanged = true;
}  // namespace detail

/// A component that is drawn, and that the pointer can hit. Template fields: `color`, `catchesTouches`.
class Graphic : public Component {
public:
    bool catchesTouches = false;

    Color color() const { return color_; }
    void setColor(Color color) { change(color_, color); }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { setColor(color_.withAlpha(alpha)); }

    void describe(Fields& fields) override;
    /// The list applies the inherited opacity and clipping. Nothing in the game may depend on this being called.
    virtual void draw(DrawList& list) const = 0;
    /// Whether a point in the node's own units is on the graphic; by default, whether it is in the rectangle.
    virtual bool covers(Vec2 localPoint) const;
    /// Whether everything below this node is cut to its rectangle.
    virtual bool clipsChildren() const { return false; }

protected:
    /// Call it whenever `draw` would now draw something else.
    void changed() const {
        if (isLive()) detail::pictureChanged = true;
    }
    /// Sets a field that `draw` reads. True if it differs.
    template <class T>
    bool change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        changed();
        return true;
    }

private:
    void onAttach() final;

    Color color_;
};

}  // namespace quillo::engine
