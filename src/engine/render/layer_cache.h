#pragma once

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace quillo::engine {

/// Stands in for the cached shapes (see Node::cached) at the bottom of a frame with one quad of a picture of the
/// screen's size that holds them. They are kept once they have been the same in two frames in a row: what changes in
/// every frame, such as a room that scrolls, is drawn as it is, since keeping it would only add a copy.
///
/// Only the bottom is kept. Over other shapes, the picture would blend in two steps and differ from the shapes drawn
/// directly by a level here and there, which a frame that redraws only its changes would show.
class LayerCache {
public:
    LayerCache() = default;
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    /// The list to draw in place of `list`: `list` itself if nothing is kept. Valid until the next call.
    const DrawList& prepare(const DrawList& list, Vec2 screenSize);
    /// What the window keeps in a target of its own: the shapes that the picture must hold, once drawn over the colour
    /// of the bars, before the list that the last `prepare` returned is drawn. None if the picture is up to date.
    const DrawList* redraw() const { return redraw_ ? &kept_ : nullptr; }
    /// The stand-in's texture.
    const Texture& picture() const { return picture_; }
    /// The picture must be drawn again before it stands in for the shapes.
    void forget() { held_ = 0; }

private:
    /// Its pixels are only ever drawn by the window.
    class Picture final : public Texture {
    public:
        std::shared_ptr<const Pixmap> pixmap() const override;
    };

    /// Of the first `count` shapes of `list`; a new number each time that one of their textures has changed.
    std::size_t hashOf(const DrawList& list, std::size_t count, Vec2 screenSize);

    Picture picture_;
    /// Of the kept shapes in the last frame, and of those that the picture holds; 0 for none.
    std::size_t seen_ = 0;
    std::size_t held_ = 0;
    bool redraw_ = false;
    DrawList kept_;
    DrawList standIn_;
    std::size_t changedPictures_ = 0;
};

}  // namespace quillo::engine
