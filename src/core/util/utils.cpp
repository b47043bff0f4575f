/*
 * Answers questions about screen and pointer from the engine's current state, evaluates Bezier
 * curves at a given t, and looks up piece colours in a fixed table. Nothing is kept between calls.
 */
#include "core/util/utils.h"

#include <algorithm>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/graphic.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"
#include "platform/digest.h"

namespace quillo::Utils {

namespace {

constexpr std::pair<ElementColor, Color> kElementColors[] = {
    {ElementColor::RED, {1, 0.32f, 0.41f}},      {ElementColor::YELLOW, {1, 1, 0.48f}},
    {ElementColor::ORANGE, {1, 0.7f, 0.2f}},     {ElementColor::PURPLE, {0.98f, 0.43f, 0.98f}},
    {ElementColor::GREEN, {0.4f, 0.98f, 0.42f}}, {ElementColor::BLUE, {0.28f, 0.76f, 0.98f}},
};

const std::vector<engine::Graphic*>& graphicsUnderPointer() {
    return engine::graphicsAt(engine::input().pointer().world);
}

}  // namespace

bool IsLandscape() {
    // A square screen does not count as landscape.
    return engine::camera().screenSize.x > engine::camera().screenSize.y;
}

bool IsPointerOverUI() {
    return !graphicsUnderPointer().empty();
}

bool IsPointerOverShroud() {
    return std::ranges::any_of(graphicsUnderPointer(),
                               [](const engine::Graphic* hit) { return hit->node().tag == SHROUD_TAG; });
}

std::string Md5Sum(std::string_view text) {
    return platform::md5(text);
}

Vec2 CalculateQuadraticBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
    const float u = 1 - t;
    // The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25.
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vec2 CalculateCubicBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec2 CalculateHigherOrderBezierPoint(std::span<const Vec2> coords, float t) {
    if (coords.size() < 2) return Vec2(0);
    std::vector<Vec2> points(coords.begin(), coords.end());
    // Each pass blends neighbours and drops the last point until one is left. At t = 0.5, x values
    // 0, 10, 40 become 5, 25 and then 15.
    for (; points.size() > 1; points.pop_back()) {
        // Working in place is possible because points[i + 1] still holds the previous pass's value
        // when it is read.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) points[i] = (1 - t) * points[i] + t * points[i + 1];
    }
    return points.front();
}

Color GetElementColor(ElementColor elementColor) {
    for (const auto& [candidate, color] : kElementColors) {
        if (candidate == elementColor) return color;
    }
    // Any value without an entry in the table ends up here.
    return engine::kWhite;
}

}  // namespace quillo::Utils
