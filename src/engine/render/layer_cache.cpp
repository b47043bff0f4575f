#include "engine/render/layer_cache.h"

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

template <class T>
std::size_t hashOfValue(const T& value) {
    return hashOfBytes(std::span<const T>(&value, 1));
}

/// Copies shapes from `first` to `end` onto the end of `to`, as shapes of no cached node.
void copy(const DrawList& from, std::size_t first, std::size_t end, std::vector<DrawList::Vertex>& vertices,
          std::vector<DrawList::Shape>& shapes) {
    for (std::size_t i = first; i < end; ++i) {
        DrawList::Shape shape = from.shapes()[i];
        const auto corners = from.verticesOf(shape);
        shape.firstVertex = vertices.size();
        shape.cached = false;
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        shapes.push_back(shape);
    }
}

}  // namespace

std::shared_ptr<const Pixmap> LayerCache::Picture::pixmap() const {
    throw std::logic_error("a cached layer has no pixels of its own");
}

const DrawList& LayerCache::prepare(const DrawList& list, Vec2 screenSize) {
    const auto& shapes = list.shapes();
    std::size_t count = 0;
    while (count < shapes.size() && shapes[count].cached) ++count;
    redraw_ = false;
    if (count == 0) {
        seen_ = 0;
        return list;
    }

    const std::size_t hash = hashOf(list, count, screenSize);
    if (held_ != hash && seen_ == hash) {
        kept_.reset({});
        copy(list, 0, count, kept_.vertices_, kept_.shapes_);
        held_ = hash;
        redraw_ = true;
    }
    seen_ = hash;
    if (held_ != hash) return list;

    standIn_.reset({});
    standIn_.clip_ = {Vec2(0), screenSize};
    const Rect screen{Vec2(0), screenSize};
    standIn_.sprite({.texture = &picture_, .uv = {Vec2(0), Vec2(1)}, .opaque = true}, Affine(), screen);
    copy(list, count, shapes.size(), standIn_.vertices_, standIn_.shapes_);
    return standIn_;
}

std::size_t LayerCache::hashOf(const DrawList& list, std::size_t count, Vec2 screenSize) {
    const auto& shapes = list.shapes();
    const std::size_t endVertex = shapes[count - 1].firstVertex + shapes[count - 1].vertexCount;
    std::size_t hash = mixed(hashOfBytes(std::span(list.vertices()).first(endVertex)), hashOfValue(screenSize));
    for (std::size_t i = 0; i < count; ++i) {
        const DrawList::Shape& shape = shapes[i];
        const Texture* texture = shape.style.texture;
        // Its pixels have changed under the same corners, so the shapes may look different.
        if (texture && texture->firstChangedRow != texture->changedRowEnd) return ++changedPictures_;
        hash = mixed(hash, std::hash<const Texture*>()(texture));
        hash = mixed(hash, hashOfValue(shape.style.clip));
        hash = mixed(hash, hashOfValue(shape.bounds));
        hash = mixed(hash, (shape.style.opaque ? 1 : 0) + shape.vertexCount * 2);
    }
    return hash == 0 ? 1 : hash;
}

}  // namespace quillo::engine
