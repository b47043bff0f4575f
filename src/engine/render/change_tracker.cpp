/*
 * Cuts the screen into a grid, hashes into each tile the shapes that reach it, and reports the
 * tiles whose hash differs from the last call as a few merged boxes. `compare` also stores the
 * list and its hashes, and `isNearlySame` measures against that stored pair without changing it.
 * An all-zero grid stands for no earlier frame.
 */
#include "engine/render/change_tracker.h"

#include <glm/common.hpp>

#include <algorithm>
#include <string_view>

namespace quillo::engine {
namespace {

/// Each box is drawn by itself, so past this many the whole screen is cheaper.
constexpr std::size_t kMostBoxes = 24;

// Multiplying after each xor makes the result depend on order, so swapping two overlapping shapes
// changes their tiles.
std::size_t mixed(std::size_t hash, std::size_t more) {
    constexpr std::size_t kPrime = 0x100000001b3;
    return (hash ^ more) * kPrime;
}

template <class T>
std::size_t hashOfBytes(std::span<const T> values) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(values.data()), values.size_bytes()});
}

// The clip needs no hash of its own, since the bounds are already cut to it.
std::size_t hashOf(const DrawList::Shape& shape, const DrawList& list) {
    const std::size_t place = mixed(hashOfBytes(list.verticesOf(shape)), hashOfBytes(std::span(&shape.bounds, 1)));
    return mixed(place, std::hash<Texture*>()(shape.style.texture));
}

}  // namespace

const std::vector<Rect>& ChangeTracker::compare(const DrawList& list, Vec2 screenSize) {
    // Rounding up keeps tile edges on whole pixels and the grid at least as large as the screen:
    // 1000 pixels over 64 columns give 16 each, 1024 in all. Tiles past the edge are trimmed or
    // dropped below.
    const Vec2 tileSize = glm::ceil(screenSize / Vec2(kColumns, kRows));
    const Tiles tiles = hashTiles(list, tileSize);
    const Rect screen{Vec2(0), screenSize};
    boxes_.clear();
    for (int i = 0; i < std::ssize(tiles); ++i) {
        if (tiles[i] == previousTiles_[i]) continue;
        const Vec2 corner = Vec2(i % kColumns, i / kColumns) * tileSize;
        if (const Rect box = screen.intersection({corner, corner + tileSize}); !box.empty()) add(box);
    }
    previous_ = list;
    previousTiles_ = tiles;
    if (boxes_.size() > kMostBoxes) boxes_.assign(1, screen);
    return boxes_;
}

bool ChangeTracker::isNearlySame(const DrawList& list, float tolerance) const {
    const auto near = [tolerance](const DrawList::Vertex& a, const DrawList::Vertex& b) {
        return a.uv == b.uv && std::ranges::equal(a.color, b.color) && distance(a.position, b.position) <= tolerance;
    };
    const bool forgotten = previousTiles_ == Tiles{};
    // Bounds are left out of the comparison, as they move with the corners.
    return !forgotten && std::ranges::equal(list.vertices(), previous_.vertices(), near) &&
           std::ranges::equal(list.shapes(), previous_.shapes(), {}, &DrawList::Shape::style, &DrawList::Shape::style);
}

ChangeTracker::Tiles ChangeTracker::hashTiles(const DrawList& list, Vec2 tileSize) {
    // Clamping counts whatever hangs off the screen towards the outermost tiles and keeps the
    // indices in range.
    const auto tileAt = [&](Vec2 point) {
        return glm::ivec2(glm::clamp(point / tileSize, Vec2(0), Vec2(kColumns - 1, kRows - 1)));
    };
    Tiles tiles;
    tiles.fill(1);  // not what `forget` leaves
    for (const DrawList::Shape& shape : list.shapes()) {
        const std::size_t hash = hashOf(shape, list);
        const glm::ivec2 first = tileAt(shape.bounds.min);
        const glm::ivec2 last = tileAt(shape.bounds.max);
        for (int row = first.y; row <= last.y; ++row) {
            for (int i = row * kColumns + first.x; i <= row * kColumns + last.x; ++i) tiles[i] = mixed(tiles[i], hash);
        }
    }
    return tiles;
}

/// Boxes that touch become one.
void ChangeTracker::add(Rect box) {
    const auto touches = [&box](const Rect& other) {
        const Rect shared = box.intersection(other);
        // Zero counts, so tiles that share just an edge or a corner merge too.
        return shared.width() >= 0 && shared.height() >= 0;
    };
    // A grown box may reach others that it missed before, so the search starts over after each
    // merge. No two boxes in the list touch once this ends.
    for (auto other = std::ranges::find_if(boxes_, touches); other != boxes_.end();
         other = std::ranges::find_if(boxes_, touches)) {
        box = {glm::min(box.min, other->min), glm::max(box.max, other->max)};
        boxes_.erase(other);
    }
    boxes_.push_back(box);
}

}  // namespace quillo::engine
