#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace quillo::engine {

class EdgeFade;

/// Fills its node's rectangle with a sprite, or with its plain colour if it has none. It catches touches by default.
/// A sprite with borders is drawn as a nine-slice.
///
/// `preserveAspect` fits the sprite inside the rectangle; `cover` scales it, keeping its shape, until it covers the
/// rectangle, past two of its edges: for a backdrop that fills a window of any shape.
///
/// Template fields: `sprite`, `preserveAspect`, `cover`, `additive`, `grey`, `sliceScale`, `fill` ("horizontal",
/// "vertical" or "radial"), `fillAmount`, `fillOrigin`.
class Image : public Graphic {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    Image() { catchesTouches = true; }

    const SpriteRef& sprite() const { return sprite_; }
    void setSprite(const SpriteRef& sprite) { change(sprite_, sprite); }
    /// Gives the node the sprite's own size.
    void fitToSprite();
    bool grey() const { return grey_; }
    void setGrey(bool grey) { change(grey_, grey); }

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    /// 0 fills from the left, from the bottom, or clockwise from the top; 1 the other way.
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { change(fillOrigin_, origin); }

    void describe(Fields& fields) override;
    void draw(DrawList& list) const override;

private:
    Rect area() const;
    Rect filledPart(const Rect& area) const;
    void drawRadial(DrawList& list, const Sprite& sprite, const Rect& area, const EdgeFade& fade) const;

    SpriteRef sprite_;
    bool preserveAspect_ = false;
    bool cover_ = false;
    bool additive_ = false;
    bool grey_ = false;
    float sliceScale_ = 1;
    Fill fill_ = Fill::None;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
};

/// Catches touches in its node's rectangle and draws nothing.
class HitArea : public Graphic {
public:
    HitArea() { catchesTouches = true; }
    void draw(DrawList&) const override {}
};

/// Cuts everything below its node to the node's rectangle, for drawing and for touches.
class Mask final : public HitArea {
public:
    bool clipsChildren() const override { return true; }
};

}  // namespace quillo::engine
