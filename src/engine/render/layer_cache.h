#pragma once

#include <memory>
#include <vector>

#include "engine/render/change_tracker.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace quillo::engine {

/// Stands in for the cached shapes (see Node::cached) with one quad of a picture of the screen's size that holds them,
/// drawn first. A cached shape joins the picture unless a shape that is drawn directly lies under it, so that each
/// pixel still sees its shapes in the same order. Like the screen, the picture is drawn again only where it has
/// changed.
class LayerCache {
public:
    LayerCache() = default;
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    /// The list to draw in place of `list`: `list` itself if nothing is kept. Valid until the next call.
    const DrawList& prepare(const DrawList& list, Vec2 screenSize);
    /// What the window keeps in a target of its own: the shapes that the picture holds, drawn over the colour of the
    /// bars, and the boxes of it that must be drawn again before the list that the last `prepare` returned is drawn.
    const DrawList& kept() const { return kept_; }
    const std::vector<Rect>& redraws() const { return redraws_; }
    /// The stand-in's texture.
    const Texture& picture() const { return picture_; }
    /// The picture must be drawn again whole.
    void forget() { changes_.forget(); }

private:
    /// Its pixels are only ever drawn by the window.
    class Picture final : public Texture {
    public:
        std::shared_ptr<const Pixmap> pixmap() const override;
    };

    Picture picture_;
    ChangeTracker changes_;
    std::vector<Rect> redraws_;
    /// The shapes that the picture holds, and the list that gathers them for the next frame.
    DrawList kept_;
    DrawList candidate_;
    /// Of the shapes that are drawn directly: their places in the list, and their bounds.
    std::vector<std::size_t> rest_;
    std::vector<Rect> drawnUnder_;
    DrawList standIn_;
};

}  // namespace quillo::engine
