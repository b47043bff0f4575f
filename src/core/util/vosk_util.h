#pragma once

#include <cstdint>
#include <ranges>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"

namespace quillo::engine {
class Component;
class Graphic;
class Image;
class Label;
class Node;
}  // namespace quillo::engine

/// One-line helpers. Those that take a pointer do nothing when it is null, which suits optional template fields.
namespace quillo::VoskUtil {

void SetActive(engine::Node* node, bool active);

/// Acts on the component's node.
void SetActive(const engine::Component* component, bool active);

void SetActive(const std::ranges::range auto& targets, bool active) {
    for (const auto& target : targets) SetActive(target, active);
}

void Show(const auto& target) {
    SetActive(target, true);
}

void Hide(const auto& target) {
    SetActive(target, false);
}

void SetScale(engine::Node* node, Vec2 scale);
void SetFill(engine::Image* image, float fillAmount);
void SetSprite(engine::Image* image, const engine::SpriteRef& sprite);
void SetColor(engine::Graphic* graphic, Color color);
void SetAlpha(engine::Graphic* graphic, float alpha);

/// Fades the node and all below it.
void SetAlpha(engine::Node* group, float alpha);

void ChangeText(engine::Label* label, std::string_view text);
void ChangeText(engine::Label* label, std::int64_t number);

/// Whether there is more to the text than white space.
bool HasText(std::string_view text);

void Call(const engine::Callback& action);

/// Whether the node lies below another node of its scene.
bool isPartOfHierarchy(const engine::Node* node);

/// Degrees from the up axis; negative if the vector points left or down.
float VisualRotationAngleUpAxis(Vec2 vec);

/// Degrees anticlockwise; 0 if either vector is zero.
float SignedAngle(Vec2 from, Vec2 to);

/// Negative for a polygon that runs anticlockwise.
float SignedArea(std::span<const Vec2> orderedVertices);

/// Changes ASCII letters only.
std::string FirstCharToUpper(std::string text);

/// The index of a mask's highest bit; 31 for a mask of 0 or less.
int ToLayer(int layerMask);

/// Copies the world position and rotation, and the local scale.
void CopyWorldTransform(const engine::Node* from, engine::Node* to);

/// Swaps each element in turn with one at any position.
template <class List>
void Shuffle(List& list) {
    using std::swap;
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) swap(list[i], list[engine::random().range(0, count)]);
}

/// Hands out eight colours that are easy to tell apart.
struct ColorProvider {
    static Color GetColor(int index);
};

}  // namespace quillo::VoskUtil
