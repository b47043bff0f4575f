#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/render/draw_list.h"

namespace quillo::engine {

/// Finds where a frame differs from the one before. The screen is cut into tiles, and each tile keeps a hash of the
/// shapes that touch it, in their order.
class ChangeTracker {
public:
    /// A few boxes of whole pixels that hold every change since the last call; none if the picture is the same. Valid
    /// until the next call.
    const std::vector<Rect>& compare(const DrawList& list, Vec2 screenSize);
    /// Whether `list` is the one last compared, with no corner moved by more than `tolerance` pixels.
    bool isNearlySame(const DrawList& list, float tolerance) const;
    /// Makes the next frame differ everywhere.
    void forget() { previousTiles_.fill(0); }

private:
    static constexpr int kColumns = 64;
    static constexpr int kRows = 36;
    using Tiles = std::array<std::size_t, std::size_t{kColumns} * kRows>;

    static Tiles hashTiles(const DrawList& list, Vec2 tileSize);
    void add(Rect box);

    DrawList previous_;
    Tiles previousTiles_{};
    std::vector<Rect> boxes_;
};

}  // namespace quillo::engine
