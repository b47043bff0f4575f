/*
 * Works out what can be seen and tapped by walking the painter's items in drawing order. Each
 * graphic is cut down to its visible part; labels need a glyph left in sight, and buttons must
 * also pass a hit test at an actual pixel. The results are copies of names, texts and points, so
 * they go stale as soon as the screen changes. Popups come from the list of active popup views
 * instead.
 */
#include "drive/screen.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/popups/popup_kinds.h"
#include "core/popups/popup_view.h"
#include "engine/render/painter.h"
#include "engine/scene/canvas.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace quillo::screen {
namespace {

// The result is in world units. It is the upright box around the graphic, so for a rotated one it
// also covers corners where nothing is drawn.
engine::Rect visiblePart(const engine::Painter::Item& item, const engine::Rect& local) {
    return item.graphic->node().worldTransform().bounds(local).intersection(item.clip);
}

std::vector<const engine::Label*> visibleLabels() {
    std::vector<const engine::Label*> labels;
    engine::Painter painter;
    for (const auto& item : painter.order()) {
        const auto* label = dynamic_cast<const engine::Label*>(item.graphic);
        if (!label || item.opacity * label->alpha() <= 0) continue;
        const auto inSight = [&](const engine::PlacedGlyph& glyph) { return !visiblePart(item, glyph.box).empty(); };
        // One glyph in sight is enough. A label with no glyphs is left out, as there is nothing to
        // find.
        if (std::ranges::any_of(label->layout().glyphs, inSight)) labels.push_back(label);
    }
    return labels;
}

/// A pixel of the graphic at which a press reaches the node, as near to its middle as may be.
std::optional<Vec2> reachablePixel(const engine::Painter::Item& item, const engine::Node& target) {
    const engine::Rect area = visiblePart(item, item.graphic->node().rect());
    if (area.empty()) return std::nullopt;
    // The middle comes first and the edges last, 25 points at most. If something covers the
    // centre, the next try is at 0.3 of the width and half the height.
    constexpr float kFractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float y : kFractions) {
        for (const float x : kFractions) {
            const Vec2 point = engine::camera().toScreen(area.at({x, y}));
            // Rounding comes before the hit test, so the pixel returned is exactly the one tested.
            const Vec2 pixel(std::round(point.x), std::round(point.y));
            if (engine::pressTargetAt(engine::camera().toWorld(pixel)) == &target) return pixel;
        }
    }
    return std::nullopt;
}

// Takes the first live label with a text, and gives an empty string for a control without one,
// such as an icon.
std::string captionOf(const engine::Node& node) {
    for (const engine::Label* label : node.getAllInChildren<engine::Label>()) {
        if (label->isLive() && !label->text().empty()) return label->text();
    }
    return {};
}

}  // namespace

// Matches whole strings only, upper and lower case included.
bool Button::answersTo(const std::string& target) const {
    return target == name || target == text || std::ranges::find(handlers, target) != handlers.end();
}

std::vector<Button> buttons() {
    std::vector<Button> found;
    std::vector<const engine::Control*> listed;
    engine::Painter painter;
    for (const auto& item : painter.order()) {
        const auto* control =
            item.graphic->catchesTouches ? item.graphic->node().getInParents<engine::Control>() : nullptr;
        // A control can own several graphics but is listed once. It is noted only after a
        // reachable pixel was found, so when its first graphic is covered a later one still gets
        // its chance.
        if (!control || !control->usable() || std::ranges::find(listed, control) != listed.end()) continue;
        if (const auto pixel = reachablePixel(item, control->node())) {
            listed.push_back(control);
            found.push_back({control->node().name, control->handlerNames(), captionOf(control->node()), *pixel});
        }
    }
    return found;
}

std::vector<std::string> texts() {
    std::vector<std::string> found;
    for (const engine::Label* label : visibleLabels()) found.push_back(label->text());
    return found;
}

std::vector<std::string> flawedTexts() {
    constexpr char32_t kPictureTag = 0xfffc;
    // Control characters and picture tags have no face by nature, so they do not count as missing.
    const auto missing = [](const engine::PlacedGlyph& glyph) {
        return !glyph.face && glyph.character >= ' ' && glyph.character != kPictureTag;
    };
    std::vector<std::string> found;
    for (const engine::Label* label : visibleLabels()) {
        if (!label->layout().fits || std::ranges::any_of(label->layout().glyphs, missing))
            found.push_back(label->text());
    }
    return found;
}

std::vector<std::string> popups() {
    std::vector<std::string> kinds;
    for (const PopupView* popup : PopupView::active()) {
        if (popup->type() != PopupType::NONE) kinds.emplace_back(toString(popup->type()));
    }
    return kinds;
}

}  // namespace quillo::screen
