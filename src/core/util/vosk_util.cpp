/*
 * Wraps engine setters so that a null target is ignored, and adds small helpers for text, angles,
 * areas, layers and colours. SetActive and ChangeText compare first, so a value that is already
 * set causes no engine call.
 */
#include "core/util/vosk_util.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>

#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quillo::VoskUtil {

namespace {

float unsignedAngle(Vec2 from, Vec2 to) {
    constexpr float kShortestLengths = 1e-15f;
    const float lengths = engine::length(from) * engine::length(to);
    // Keeps a zero or tiny vector from causing a division by almost nothing.
    if (lengths < kShortestLengths) return 0;
    // Rounding can push the quotient just past 1, where acos would return NaN, hence the clamp.
    return std::acos(std::clamp(engine::dot(from, to) / lengths, -1.0f, 1.0f)) / engine::kRadiansPerDegree;
}

}  // namespace

void SetActive(engine::Node* node, bool active) {
    if (node && node->activeSelf() != active) node->setActive(active);
}

void SetActive(const engine::Component* component, bool active) {
    if (component) SetActive(&component->node(), active);
}

void SetScale(engine::Node* node, Vec2 scale) {
    if (node) node->setLocalScale(scale);
}

void SetFill(engine::Image* image, float fillAmount) {
    if (image) image->setFillAmount(fillAmount);
}

void SetSprite(engine::Image* image, const engine::SpriteRef& sprite) {
    if (image) image->setSprite(sprite);
}

void SetColor(engine::Graphic* graphic, Color color) {
    if (graphic) graphic->setColor(color);
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->setAlpha(alpha);
}

void SetAlpha(engine::Node* group, float alpha) {
    if (group) group->setOpacity(alpha);
}

void ChangeText(engine::Label* label, std::string_view text) {
    if (label && label->text() != text) label->setText(std::string(text));
}

void ChangeText(engine::Label* label, std::int64_t number) {
    ChangeText(label, std::to_string(number));
}

bool HasText(std::string_view text) {
    return !engine::trim(text).empty();
}

void Call(const engine::Callback& action) {
    if (action) action();
}

bool isPartOfHierarchy(const engine::Node* node) {
    // Needs a grandparent too: a node directly below a parentless one gives false.
    return node && node->parent() && node->parent()->parent();
}

float VisualRotationAngleUpAxis(Vec2 vec) {
    const float angle = unsignedAngle({0, 1}, vec);
    return vec.x < 0 || vec.y < 0 ? -angle : angle;
}

float SignedAngle(Vec2 from, Vec2 to) {
    const float angle = unsignedAngle(from, to);
    // The cross product supplies the direction that acos loses: (1, 0) to (0, 1) gives 90, the
    // reverse -90.
    return engine::cross(from, to) < 0 ? -angle : angle;
}

float SignedArea(std::span<const Vec2> orderedVertices) {
    float sum = 0;
    for (std::size_t i = 0; i < orderedVertices.size(); ++i) {
        const Vec2 start = orderedVertices[i];
        // The remainder joins the last vertex to the first and closes the polygon.
        const Vec2 end = orderedVertices[(i + 1) % orderedVertices.size()];
        // Adds twice the signed area between the edge and the x axis. The unit square (0,0),
        // (1,0), (1,1), (0,1) sums to -2, so the result is -1.
        sum += (end.x - start.x) * (start.y + end.y);
    }
    return sum / 2;
}

std::string FirstCharToUpper(std::string text) {
    // toupper is undefined for negative values other than EOF, which a plain char can hold, so it
    // goes through unsigned char.
    if (!text.empty()) text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    return text;
}

int ToLayer(int layerMask) {
    constexpr int kLastLayer = 31;
    // Mask 12 is binary 1100, four bits wide, and gives 3.
    return layerMask <= 0 ? kLastLayer : static_cast<int>(std::bit_width(static_cast<unsigned>(layerMask))) - 1;
}

void CopyWorldTransform(const engine::Node* from, engine::Node* to) {
    if (!from || !to) return;
    to->setWorldPosition(from->worldPosition());
    to->setLocalScale(from->localScale());
    to->setWorldRotation(from->worldRotation());
}

Color ColorProvider::GetColor(int index) {
    static constexpr Color kColors[] = {{1, 0, 0},          {0, 1, 0}, {0, 0, 1}, {0, 1, 1},
                                        {0.5f, 0.5f, 0.5f}, {1, 0, 1}, {1, 1, 1}, {1, 0.92f, 0.016f}};
    // Negative indexes get the first colour and large ones wrap around: 9 gives the colour at 1.
    return kColors[std::max(index, 0) % std::size(kColors)];
}

}  // namespace quillo::VoskUtil
