#include "board_view/grid_view.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/element_route_map.h"
#include "board_view/quillo_cell_view.h"
#include "core/quillo_const.h"
#include "engine/audio/audio_source.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "match/turns/element_response_command.h"
#include "match/turns/element_swap_command.h"
#include "match/turns/element_touch_command.h"

namespace quillo {
namespace {

constexpr Vec2 kCell = QuilloConst::GRID_CELL_SIZE;

}  // namespace

void GridView::describe(engine::Fields& fields) {
    View::describe(fields);
    fields.required("cell", cellTemplate);
    fields.required("layer", layerTemplate);
    fields.field("stripeEffect", stripeTemplate);
    fields.field("bombEffect", bombTemplate);
    fields.field("boldBombEffect", boldBombTemplate);

    fields.field("sfxSwipe", sfxSwipe);
    fields.field("sfxNonSwipe", sfxNonSwipe);
    fields.field("sfxMatches", sfxMatches);
    fields.field("sfxBombCreated", sfxBombCreated);
    fields.field("sfxBombCreated2", sfxBombCreated2);
    fields.field("flyerDirt", flyerDirt);
    fields.field("flyerDrop", flyerDrop);
    fields.field("sfxSUPERCOLORUser", sfxSUPERCOLORUser);
    fields.field("sfxSQUAREUser", sfxSQUAREUser);
    fields.field("sfxStripeActivated", sfxStripeActivated);

    const std::pair<std::string, Banner*> banners[] = {
        {"Cool", &cool},           {"GoodMove", &goodMove}, {"Awesome", &awesome},
        {"Excellent", &excellent}, {"Amazing", &amazing},   {"YouWin", &youWin},
    };
    for (const auto& [name, banner] : banners) {
        fields.required("g" + name, banner->text);
        fields.field("sfx" + name, banner->sound);
    }
    fields.required("WinParticles", WinParticles);
}

void GridView::inject(engine::Injector& in) {
    View::inject(in);
    in(elementSwapCommand);
    in(elementTouchCommand);
    in(elementResponseCommand);
    in(elementRouteMap);
}

void GridView::onCreate() {
    constexpr int kReadyStripes = 15;
    for (std::size_t number = 0; number < layerMap.size(); ++number) {
        layerMap[number] = &engine::instantiate(*layerTemplate, &node());
        layerMap[number]->setSiblingIndex(static_cast<int>(number));
    }
    // The cells and what lies on their floors seldom change; they are drawn over the backdrop, which is cached too, and
    // so all become one picture under the pieces.
    layerMap.front()->setCached(true);
    getElementLayer(ElementLayer::SUBSTATE).setCached(true);
    elementPool.Init(node());
    stripeEffectPool.Create(stripeTemplate, GetTopLayer(), kReadyStripes);
    // Now, since the scene's root applies the stored scale when it starts.
    fitToScreen();
}

void GridView::onDisable() {
    elementSwapHint.Stop();
}

void GridView::fitToScreen() {
    constexpr float kMargin = 10;
    const float scale = std::min(node().parent()->size().x / (node().size().x + kMargin), node().localScale().x);
    node().setLocalScale(scale);
    QuilloConst::GRID_SCALE() = scale;
}

void GridView::onGridInitialized(const GridData& data) {
    rowCount = data.rowCount;
    columnCount = data.columnCount;
    cellExists.assign(static_cast<std::size_t>(rowCount) * columnCount, false);
    if (!data.cells.empty()) createCells(data.cells);
    for (const ElementData& element : data.elements) CreateElement(element);
    cellsLaid();
}

void GridView::createCells(const std::vector<CellData>& cells) {
    engine::Node& layer = *layerMap.front();
    engine::Node& backDump = layer.createChild("Back Dump");
    engine::Node& cornerDump = layer.createChild("Corner Dump");
    cutShapes.clear();
    for (const CellData& cell : cells) {
        cellExists.at(cell.rc.row * columnCount + cell.rc.column) = !cell.isHole;
        engine::Node& object = engine::instantiate(*cellTemplate, &layer);
        object.setLocalPosition(convertToLocalPosition(cell.rc));
        if (auto* view = object.get<QuilloCellView>()) view->init(cell, backDump, cornerDump);
    }
    backDump.moveLast();
    cornerDump.moveLast();
}

bool GridView::hasCell(CellRC rc) const {
    return rc.IsValid() && rc.row < rowCount && rc.column < columnCount && cellExists[rc.row * columnCount + rc.column];
}

engine::Rect GridView::cellArea() const {
    return cellAreaBetween(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

engine::Rect GridView::cellAreaBetween(float bottom, float top) const {
    // From a cell's edge to the outer side of the frame.
    constexpr float kFrame = 24;
    constexpr Vec2 kHalfCell = kCell / 2.0f;
    const engine::Affine toWorld = node().worldTransform();
    engine::Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            if (!hasCell({row, column})) continue;
            const Vec2 middle = convertToLocalPosition(row, column);
            const engine::Rect cell = toWorld.bounds({middle - kHalfCell - kFrame, middle + kHalfCell + kFrame});
            if (cell.max.y <= bottom || cell.min.y >= top) continue;
            area.min = glm::min(area.min, cell.min);
            area.max = glm::max(area.max, cell.max);
        }
    }
    return area.empty() ? engine::Rect{} : area;
}

void GridView::trimToCells(ElementViewAbstract& view) {
    if (std::ranges::find(trimmedViews, &view, [](const auto& handle) { return handle.get(); }) == trimmedViews.end()) {
        trimmedViews.emplace_back(&view);
    }
    cutToCells(view);
}

void GridView::stopTrimming(ElementViewAbstract& view) {
    std::erase_if(trimmedViews, [&view](const auto& handle) { return handle.get() == &view; });
    view.node().setCut({});
}

void GridView::onLateUpdate() {
    std::erase_if(trimmedViews, [](const auto& handle) { return !handle; });
    for (const auto& view : trimmedViews) cutToCells(*view);
}

void GridView::cutToCells(ElementViewAbstract& view) {
    // Of a cell, past the footprint: the landing's punch and a picture larger than its cell.
    constexpr float kReach = 0.25f;
    const Vec2 topRight = node().toLocal(view.node().worldPosition()) + kCell / 2.0f;
    const Vec2 footprint = Vec2(view.shownData.size.width, view.shownData.size.height) * kCell;
    const engine::Rect reach{topRight - footprint - kReach * kCell, topRight + kReach * kCell};
    const Vec2 half = Vec2(columnCount, rowCount) / 2.0f;
    const auto columnAt = [&](float x) { return static_cast<int>(std::floor(x / kCell.x + half.x)); };
    const auto rowAt = [&](float y) { return static_cast<int>(std::floor(half.y - y / kCell.y)); };
    const CellSpan span{rowAt(reach.max.y), rowAt(reach.min.y), columnAt(reach.min.x), columnAt(reach.max.x)};
    auto known = cutShapes.find(span);
    if (known == cutShapes.end()) known = cutShapes.emplace(span, cutShape(span)).first;
    if (known->second.empty()) return view.node().setCut({});

    const engine::Affine boardToParent = view.node().parent()->worldTransform().inverse() * node().worldTransform();
    cutParts.clear();
    for (const engine::Rect& part : known->second) cutParts.push_back(boardToParent.bounds(part));
    view.node().setCutParts(cutParts);
}

// The cells of the span, and the board's own colour around them up to the frame's line, as bands of rectangles that do
// not overlap; a rectangle under one of the same width joins it, so that a fall down a column is one rectangle. Past
// the span nothing is trimmed. None for a span whose cells all exist; an empty rectangle for one where none does.
std::vector<engine::Rect> GridView::cutShape(const CellSpan& span) const {
    // From a cell's edge to the frame's line (see cells.svg).
    constexpr float kGap = 6;
    constexpr float kFar = 1e5f;
    const auto [firstRow, lastRow, firstColumn, lastColumn] = span;
    bool whole = true;
    for (int row = firstRow; row <= lastRow && whole; ++row) {
        for (int column = firstColumn; column <= lastColumn && whole; ++column) whole = hasCell({row, column});
    }
    if (whole) return {};

    const Vec2 half = Vec2(columnCount, rowCount) / 2.0f;
    const auto left = [&](int column) { return (static_cast<float>(column) - half.x) * kCell.x; };
    const auto top = [&](int row) { return (half.y - static_cast<float>(row)) * kCell.y; };
    // The bands across each axis, from the far side on: a band is inside one cell of the span, or on the line between
    // two (the gap either side of it), and beyond the span it counts as its outermost cells.
    struct Band {
        float from, to;
        int first, last;  // the cells it belongs to
    };
    const auto bands = [](int first, int last, auto&& edge, float far) {
        const float gap = far > 0 ? kGap : -kGap;
        std::vector<Band> all;
        float at = -far;
        for (int i = first; i <= last; ++i) {
            if (i > first) {
                all.push_back({at, edge(i) + gap, i - 1, i});
                at = edge(i) + gap;
            }
            const float end = i == last ? far : edge(i + 1) - gap;
            all.push_back({at, end, i, i});
            at = end;
        }
        return all;
    };
    const std::vector<Band> across = bands(firstColumn, lastColumn, left, kFar);
    const std::vector<Band> down = bands(firstRow, lastRow, top, -kFar);
    const auto shows = [&](const Band& row, const Band& column) {
        for (int r = row.first; r <= row.last; ++r) {
            for (int c = column.first; c <= column.last; ++c) {
                if (hasCell({r, c})) return true;
            }
        }
        return false;
    };

    std::vector<engine::Rect> parts;
    // The parts that the runs of the band above ended in, and of this band.
    std::vector<std::size_t> above, below;
    for (const Band& row : down) {
        below.clear();
        for (std::size_t i = 0; i < across.size(); ++i) {
            if (!shows(row, across[i])) continue;
            const float from = across[i].from;
            while (i + 1 < across.size() && shows(row, across[i + 1])) ++i;
            const float to = across[i].to;
            const auto same = std::ranges::find_if(
                above, [&](std::size_t index) { return parts[index].min.x == from && parts[index].max.x == to; });
            if (same != above.end()) {
                parts[*same].min.y = row.to;
                below.push_back(*same);
            } else {
                below.push_back(parts.size());
                parts.push_back({{from, row.to}, {to, row.from}});
            }
        }
        std::swap(above, below);
    }
    if (parts.empty()) parts.push_back({});  // an empty rectangle, which shows nothing
    return parts;
}

Vec2 GridView::convertToLocalPosition(int row, int column) const {
    return Vec2(2 * column + 1 - columnCount, rowCount - 2 * row - 1) * kCell / 2.0f;
}

Vec2 GridView::convertToPosition(int row, int column, ElementSize size) const {
    return node().toWorld(convertToLocalPosition(row, column) - Vec2(size.width - 1, size.height - 1) * kCell / 2.0f);
}

Vec2 GridView::convertToPosition(CellRC rc, ElementSize size) const {
    return convertToPosition(rc.row, rc.column, size);
}

CellRC GridView::ConvertToCell(Vec2 point) const {
    const Vec2 cells = node().toLocal(point) / kCell;
    const Vec2 middle = Vec2(columnCount, rowCount) / 2.0f;
    return {static_cast<int>(middle.y - cells.y), static_cast<int>(middle.x + cells.x)};
}

float GridView::TransformMoveDuration(float secondsPerUnit, Vec2 start, Vec2 end) {
    return engine::distance(start, end) * secondsPerUnit;
}

ElementDestroyViewPool* GridView::GetElementDestroyViewPool(const engine::TemplateRef& prototype, int capacity) {
    return elementDestroyViewPoolStore.GetPool(prototype, node(), capacity);
}

}  // namespace quillo
