#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/element_color.h"
#include "engine/base/geometry.h"

/// Questions about the screen and the pointer, curves, and the colours of the pieces.
namespace quillo::Utils {

inline constexpr std::string_view SHROUD_TAG = "Shroud";

bool IsLandscape();

/// Whether anything that catches touches is under the pointer.
bool IsPointerOverUI();

/// Whether something tagged SHROUD_TAG is under the pointer, on top or not.
bool IsPointerOverShroud();

constexpr bool SupportsNativeReview() {
    return false;
}

/// 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view text);

Vec2 CalculateQuadraticBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, float t);
Vec2 CalculateCubicBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

/// Zero for fewer than two points.
Vec2 CalculateHigherOrderBezierPoint(std::span<const Vec2> coords, float t);

/// The tint of a piece's effects; white for NONE.
Color GetElementColor(ElementColor elementColor);

}  // namespace quillo::Utils
