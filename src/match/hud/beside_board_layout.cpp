#include "match/hud/beside_board_layout.h"

#include <glm/common.hpp>

#include <algorithm>
#include <limits>

#include "engine/render/graphic.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"
#include "match/board_screen.h"

namespace quillo {
namespace {

using engine::Node;
using engine::Rect;

/// In world units, around what the subtree draws.
Rect extentOf(const Node& node) {
    Rect extent{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    const auto grow = [&extent](auto& self, const Node& part) -> void {
        if (!part.activeInHierarchy()) return;
        const Rect own = part.worldTransform().bounds(part.rect());
        if (!own.empty() && part.get<engine::Graphic>())
            extent = {glm::min(extent.min, own.min), glm::max(extent.max, own.max)};
        for (const Node* child : part.children()) self(self, *child);
    };
    grow(grow, node);
    return extent;
}

Rect unite(const Rect& one, const Rect& other) {
    return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

/// Scales the node about a world point.
void scaleAbout(Node& node, Vec2 point, float factor) {
    const Vec2 position = node.worldPosition();
    node.setLocalScale(node.localScale() * factor);
    node.setWorldPosition(point + (position - point) * factor);
}

}  // namespace

void BesideBoardLayout::describe(engine::Fields& fields) {
    fields.required("board", board);
    fields.required("panels", panels);
    fields.field("header", header);
    fields.field("tucked", tucked);
}

void BesideBoardLayout::onStart() {
    for (const engine::Handle<Node>& node : panels)
        placed.push_back({node, node->anchoredPosition(), node->localScale()});
    if (header) placed.push_back({header, header->anchoredPosition(), header->localScale()});
    if (tucked) placed.push_back({tucked, tucked->anchoredPosition(), tucked->localScale()});
    board->cellsLaid.subscribe(*this, [this] { layOut(); });
    layOut();
}

void BesideBoardLayout::onCanvasResized() {
    if (!placed.empty()) layOut();
}

void BesideBoardLayout::restore() {
    for (const Placed& each : placed) {
        if (!each.node) continue;
        each.node->setLocalScale(each.scale);
        each.node->setAnchoredPosition(each.anchoredPosition);
    }
}

void BesideBoardLayout::layOut() {
    restore();
    const Rect boardArea = board->cellArea();
    if (boardArea.empty() || panels.empty()) return;
    const Node& canvas = *panels.front()->parent();
    const Rect screen = canvas.worldTransform().bounds(canvas.rect());
    const float gap = kGap * canvas.worldScale().x;
    const float room = boardArea.min.x - screen.min.x;

    Rect column = extentOf(*panels.front());
    for (const engine::Handle<Node>& panel : panels) column = unite(column, extentOf(*panel));
    if (column.empty()) return;
    float scale = 1;
    float left = column.min.x;
    if (column.max.x + gap > boardArea.min.x) {
        scale = std::clamp((room - 2 * gap) / column.width(), 0.0f, 1.0f);
        const float middle = screen.min.x + room / 2;
        left = middle - column.width() * scale / 2;
        for (const engine::Handle<Node>& panel : panels) {
            scaleAbout(*panel, {column.center().x, panel->worldPosition().y}, scale);
            panel->setWorldPosition(panel->worldPosition() + Vec2(middle - column.center().x, 0));
        }
    }

    if (!header) return;
    Rect heading = extentOf(*header);
    if (heading.empty()) return;
    // The header keeps its size unless rows of the board stand at its height, and then it shrinks only as far as
    // they ask, so that its text stays as large as it can: beside a notch at the board's top it has more room.
    const auto roomBeside = [&](const Rect& area) {
        const Rect rows = board->cellAreaBetween(area.min.y, area.max.y);
        return rows.empty() ? std::numeric_limits<float>::max() : rows.min.x - gap - left;
    };
    if (tucked && roomBeside(heading) < heading.width()) {
        // No room for the header and its button side by side: the button goes under the header's right end.
        const Rect own = header->worldTransform().bounds(header->rect());
        const Rect button = extentOf(*tucked);
        tucked->setWorldPosition(tucked->worldPosition() +
                                 Vec2(own.max.x - button.max.x, own.min.y - gap / 2 - button.max.y));
        heading = extentOf(*header);
    }
    const float headerScale = std::clamp(roomBeside(heading) / heading.width(), 0.0f, 1.0f);
    scaleAbout(*header, {heading.min.x, header->worldPosition().y}, headerScale);
    header->setWorldPosition(header->worldPosition() + Vec2(left - heading.min.x, 0));

    // The panels below make way for a header that has grown downwards.
    const float headerBottom = extentOf(*header).min.y;
    float panelsTop = std::numeric_limits<float>::lowest();
    for (const engine::Handle<Node>& panel : panels) panelsTop = std::max(panelsTop, extentOf(*panel).max.y);
    if (const float overlap = panelsTop + gap - headerBottom; overlap > 0) {
        for (const engine::Handle<Node>& panel : panels)
            panel->setWorldPosition(panel->worldPosition() - Vec2(0, overlap));
    }
}

}  // namespace quillo
