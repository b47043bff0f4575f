#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace quillo::engine {

/// Stands in for each run of consecutive cached shapes (see Node::cached) with one quad of a picture that holds them.
/// A run is kept once it has been the same in two frames in a row: what changes in every frame, such as a room that
/// scrolls, is drawn as it is, since keeping it would only add a copy.
class LayerCache {
public:
    /// What the window draws into a picture of the screen's size before it draws the list that `prepare` returns.
    struct Redraw {
        /// The stand-in's texture, whose pixels the window keeps in a target of its own.
        const Texture* picture;
        /// The run's shapes alone.
        const DrawList* shapes;
        /// Nothing is drawn under the run: the picture starts from the colour of the bars and hides all below it.
        bool bottom;
    };

    LayerCache() = default;
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    /// The list to draw in place of `list`: `list` itself if no run is kept. Valid until the next call, as is
    /// `redraws`.
    const DrawList& prepare(const DrawList& list, Vec2 screenSize);
    /// The pictures that the last `prepare` needs drawn.
    std::span<const Redraw> redraws() const { return redraws_; }
    /// Every picture must be drawn again before it stands in for its run.
    void forget();

private:
    /// Its pixels are only ever drawn by the window.
    class Picture final : public Texture {
    public:
        std::shared_ptr<const Pixmap> pixmap() const override;
    };
    struct Layer {
        std::unique_ptr<Picture> picture = std::make_unique<Picture>();
        /// Of the run in the last frame, and of what the picture holds; 0 for none.
        std::size_t seen = 0;
        std::size_t held = 0;
        DrawList shapes;
    };
    struct Run {
        std::size_t first;
        std::size_t end;
        bool kept = false;
    };

    std::size_t hashOf(const DrawList& list, const Run& run, Vec2 screenSize);
    static void copy(const DrawList& from, std::size_t first, std::size_t end, DrawList& to);
    static Rect boundsOf(const DrawList& list, const Run& run, Vec2 screenSize);

    std::vector<Layer> layers_;
    std::vector<Run> runs_;
    std::vector<Redraw> redraws_;
    DrawList standIn_;
    std::size_t changedPictures_ = 0;
};

}  // namespace quillo::engine
