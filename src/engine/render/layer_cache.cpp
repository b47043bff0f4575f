#include "engine/render/layer_cache.h"

#include <glm/common.hpp>

#include <stdexcept>
#include <string_view>

namespace quillo::engine {
namespace {

std::size_t mixed(std::size_t hash, std::size_t more) {
    constexpr std::size_t kPrime = 0x100000001b3;
    return (hash ^ more) * kPrime;
}

template <class T>
std::size_t hashOfBytes(std::span<const T> values) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(values.data()), values.size_bytes()});
}

std::size_t hashOfRect(const Rect& rect) {
    return hashOfBytes(std::span<const Rect>(&rect, 1));
}

}  // namespace

std::shared_ptr<const Pixmap> LayerCache::Picture::pixmap() const {
    throw std::logic_error("a cached layer has no pixels of its own");
}

const DrawList& LayerCache::prepare(const DrawList& list, Vec2 screenSize) {
    const auto& shapes = list.shapes();
    runs_.clear();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (!shapes[i].cached) continue;
        if (runs_.empty() || runs_.back().end != i) runs_.push_back({i, i});
        runs_.back().end = i + 1;
    }
    layers_.resize(runs_.size());
    redraws_.clear();

    bool anyKept = false;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        Run& run = runs_[i];
        Layer& layer = layers_[i];
        const std::size_t hash = hashOf(list, run, screenSize);
        if (layer.held != hash && layer.seen == hash) {
            layer.shapes.reset({});
            copy(list, run.first, run.end, layer.shapes);
            redraws_.push_back({layer.picture.get(), &layer.shapes, run.first == 0});
            layer.held = hash;
        }
        layer.seen = hash;
        run.kept = layer.held == hash;
        anyKept |= run.kept;
    }
    if (!anyKept) return list;

    standIn_.reset({});
    std::size_t next = 0;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const Run& run = runs_[i];
        if (!run.kept) continue;
        copy(list, next, run.first, standIn_);
        next = run.end;
        const bool bottom = run.first == 0;
        const Rect area = bottom ? Rect{Vec2(0), screenSize} : boundsOf(list, run, screenSize);
        const Sprite picture{.texture = layers_[i].picture.get(),
                             .uv = {area.min / screenSize, area.max / screenSize},
                             .opaque = bottom};
        standIn_.clip_ = {Vec2(0), screenSize};
        standIn_.sprite(picture, Affine(), area);
    }
    copy(list, next, shapes.size(), standIn_);
    return standIn_;
}

void LayerCache::forget() {
    for (Layer& layer : layers_) layer.held = 0;
}

std::size_t LayerCache::hashOf(const DrawList& list, const Run& run, Vec2 screenSize) {
    const auto& shapes = list.shapes();
    const std::size_t firstVertex = shapes[run.first].firstVertex;
    const std::size_t endVertex = shapes[run.end - 1].firstVertex + shapes[run.end - 1].vertexCount;
    std::size_t hash = mixed(hashOfBytes(std::span(list.vertices()).subspan(firstVertex, endVertex - firstVertex)),
                             hashOfBytes(std::span<const Vec2>(&screenSize, 1)));
    for (std::size_t i = run.first; i < run.end; ++i) {
        const DrawList::Shape& shape = shapes[i];
        const Texture* texture = shape.style.texture;
        // Its pixels have changed under the same corners, so the run may look different: this counts as a change.
        if (texture && texture->firstChangedRow != texture->changedRowEnd) return ++changedPictures_;
        hash = mixed(hash, std::hash<const Texture*>()(texture));
        hash = mixed(hash, hashOfRect(shape.style.clip));
        hash = mixed(hash, hashOfRect(shape.bounds));
        hash = mixed(hash, (shape.style.opaque ? 2 : 1) + shape.vertexCount * 4);
    }
    return hash == 0 ? 1 : hash;
}

void LayerCache::copy(const DrawList& from, std::size_t first, std::size_t end, DrawList& to) {
    for (std::size_t i = first; i < end; ++i) {
        DrawList::Shape shape = from.shapes()[i];
        const auto vertices = from.verticesOf(shape);
        shape.firstVertex = to.vertices_.size();
        shape.cached = false;
        to.vertices_.insert(to.vertices_.end(), vertices.begin(), vertices.end());
        to.shapes_.push_back(shape);
    }
}

/// Whole pixels, so that the picture is copied to the screen pixel for pixel.
Rect LayerCache::boundsOf(const DrawList& list, const Run& run, Vec2 screenSize) {
    Rect bounds = list.shapes()[run.first].bounds;
    for (std::size_t i = run.first + 1; i < run.end; ++i) {
        const Rect& more = list.shapes()[i].bounds;
        bounds = {glm::min(bounds.min, more.min), glm::max(bounds.max, more.max)};
    }
    return Rect{glm::floor(bounds.min), glm::ceil(bounds.max)}.intersection({Vec2(0), screenSize});
}

}  // namespace quillo::engine
