/*
 * Draws a sprite, or a plain colour, into a node's rectangle. `draw` takes the box from `area`,
 * then chooses between a plain quad, the sprite in one piece, a radial fan and a grid of three by
 * three cells. `filledPart` cuts the box for horizontal and vertical fills. The EdgeFade found for
 * the node is handed along these paths, so that the picture fades near the ends of a scroll view.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/resources/fields.h"
#include "engine/ui/scroll_view.h"

namespace quillo::engine {
namespace {

/// Cuts along one axis of a picture: `places` on the screen show `fractions` of the sprite's content.
struct Cuts {
    std::array<float, 4> places;
    std::array<float, 4> fractions;
};

// Borders keep their scaled length on screen and the middle takes what is left. From 0 to 100 with
// borders 10 and 20, a sprite length of 50 and scale 1, the places are 0, 10, 80, 100 and the
// fractions 0, 0.2, 0.6, 1.
Cuts sliced(float from, float to, float startBorder, float endBorder, float spriteLength, float scale) {
    return {{from, from + startBorder * scale, to - endBorder * scale, to},
            {0, startBorder / spriteLength, 1 - endBorder / spriteLength, 1}};
}

/// The part of a box that shows `part` of it, as fractions.
Rect fractionsOf(const Rect& part, const Rect& whole) {
    return {(part.min - whole.min) / whole.size(), (part.max - whole.min) / whole.size()};
}

}  // namespace

void Image::fitToSprite() {
    if (sprite_) node().setSize(sprite_->size);
}

void Image::setFillAmount(float amount) {
    change(fillAmount_, std::clamp(amount, 0.0f, 1.0f));
}

void Image::describe(Fields& fields) {
    Graphic::describe(fields);
    if (const auto sprite = fields.take("sprite")) {
        sprite->read(sprite_);
        // A node takes the sprite's size only if its own is zero and its anchors coincide, so a
        // size that is already set or stretched is kept.
        if (node().anchors().size() == Vec2(0) && node().size() == Vec2(0)) fitToSprite();
    }
    fields.field("preserveAspect", preserveAspect_);
    fields.field("cover", cover_);
    fields.field("additive", additive_);
    fields.field("grey", grey_);
    fields.field("sliceScale", sliceScale_);
    fields.choice("fill", fill_,
                  {{"horizontal", Fill::Horizontal}, {"vertical", Fill::Vertical}, {"radial", Fill::Radial}});
    // Goes through the setter so that a template's value is clamped to 0 to 1 as well.
    if (const auto amount = fields.take("fillAmount")) setFillAmount(amount->as<float>());
    fields.field("fillOrigin", fillOrigin_);
}

Rect Image::area() const {
    const Rect rect = node().rect();
    if (!(preserveAspect_ || cover_) || !sprite_) return rect;
    const Vec2 fit = rect.size() / sprite_->size;
    // For a 200 by 100 rectangle and a 50 by 50 sprite, `fit` is (4, 2): `cover` gives 200 by 200,
    // `preserveAspect` 100 by 100. `cover` wins if both are set.
    return Rect::around(rect.center(), sprite_->size * (cover_ ? std::max(fit.x, fit.y) : std::min(fit.x, fit.y)));
}

Rect Image::filledPart(const Rect& area) const {
    if (fill_ != Fill::Horizontal && fill_ != Fill::Vertical) return area;
    const int axis = fill_ == Fill::Horizontal ? 0 : 1;
    // Works in fractions of the box. With an amount of 0.25, origin 0 keeps 0 to 0.25 and any
    // other origin keeps 0.75 to 1.
    Rect part{Vec2(0), Vec2(1)};
    (fillOrigin_ == 0 ? part.max : part.min)[axis] = fillOrigin_ == 0 ? fillAmount_ : 1 - fillAmount_;
    return {area.at(part.min), area.at(part.max)};
}

void Image::draw(DrawList& list) const {
    const Rect whole = area();
    if (whole.empty()) return;
    const Affine& transform = node().worldTransform();
    const Blend blend = additive_ ? Blend::Add : Blend::Normal;
    const EdgeFade fade = EdgeFade::of(node());
    if (!sprite_) return fade.quad(list, nullptr, transform, filledPart(whole), {}, color(), blend);

    const Sprite& sprite = *sprite_;
    const auto [left, top, right, bottom] = sprite.slice;
    const bool hasBorders = left + top + right + bottom > 0;
    // Grey sprites cannot leave here, because their texture is swapped further down.
    if (fill_ == Fill::None && !hasBorders && !grey_) {
        if (!fade.touches(transform, whole)) return list.sprite(sprite, transform, whole, color(), blend);
        const Rect content{whole.at(sprite.content.min), whole.at(sprite.content.max)};
        return fade.quad(list, sprite.texture, transform, content, sprite.uv, color(), blend);
    }
    // A radial fill ignores the borders and stretches the whole sprite.
    if (fill_ == Fill::Radial) return drawRadial(list, sprite, whole, fade);

    // Borders that do not fit shrink on both axes alike, which keeps the corners round.
    float scale = sliceScale_;
    // Borders of 30 and 30 in a box 40 wide bring the scale down to 0.67 at most.
    if (left + right > 0) scale = std::min(scale, whole.width() / (left + right));
    if (top + bottom > 0) scale = std::min(scale, whole.height() / (top + bottom));
    const Rect content{whole.at(sprite.content.min), whole.at(sprite.content.max)};
    const Cuts across = sliced(content.min.x, content.max.x, left, right, sprite.size.x, scale);
    // The bottom border comes first because y grows upwards.
    const Cuts up = sliced(content.min.y, content.max.y, bottom, top, sprite.size.y, scale);

    Texture* texture = grey_ ? &sprite.texture->grey() : sprite.texture;
    // Cut from the whole box, not from the content, so empty margins around the content count
    // towards the fill.
    const Rect filled = filledPart(whole);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell{{across.places[column], up.places[row]}, {across.places[column + 1], up.places[row + 1]}};
            const Rect shown = cell.intersection(filled);
            // A border of 0 makes a cell without size. Skipping it also keeps `fractionsOf` from
            // dividing by zero.
            if (shown.empty()) continue;
            const Rect uv{sprite.uv.at({across.fractions[column], up.fractions[row]}),
                          sprite.uv.at({across.fractions[column + 1], up.fractions[row + 1]})};
            const Rect part = fractionsOf(shown, cell);
            fade.quad(list, texture, transform, shown, {uv.at(part.min), uv.at(part.max)}, color(), blend);
        }
    }
}

void Image::drawRadial(DrawList& list, const Sprite& sprite, const Rect& area, const EdgeFade& fade) const {
    const Rect content{area.at(sprite.content.min), area.at(sprite.content.max)};
    // Ten is the most a full turn needs: the centre, eight points from 0 to 315 degrees and the
    // closing one. It relies on `fillAmount_` never exceeding 1.
    std::array<DrawList::Corner, 10> corners;
    std::size_t count = 0;
    const auto add = [&](Vec2 fraction) { corners[count++] = {content.at(fraction), sprite.uv.at(fraction)}; };
    const auto addOnEdge = [&](float degrees) {
        const Vec2 direction = rotated({0, 1}, fillOrigin_ == 0 ? -degrees : degrees);
        // Stretches the direction until its longer component is 0.5, which lands on the edge of
        // the box: 45 degrees gives exactly a corner.
        add(Vec2(0.5f) + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y))));
    };

    constexpr int kDegreesToCorner = 45;
    const float sweep = 360 * fillAmount_;
    add(Vec2(0.5f));
    // Stopping at each corner makes the fan follow the box instead of cutting across it. An amount
    // of 0.3 sweeps 108 degrees and adds points at 0, 45, 90 and then 108.
    for (int degrees = 0; static_cast<float>(degrees) < sweep; degrees += kDegreesToCorner) {
        addOnEdge(static_cast<float>(degrees));
    }
    addOnEdge(sweep);
    // The fan is not cut into strips, so all of it takes the opacity found at its centre.
    const float share = fade.at(node().worldTransform().point(content.center()));
    list.fan(grey_ ? &sprite.texture->grey() : sprite.texture, node().worldTransform(), std::span(corners).first(count),
             color().withAlpha(color().a * share), additive_ ? Blend::Add : Blend::Normal);
}

}  // namespace quillo::engine
