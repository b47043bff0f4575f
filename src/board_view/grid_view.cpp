#include "board_view/grid_view.h"

#include <algorithm>
#include <cmath>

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
}

void GridView::createCells(const std::vector<CellData>& cells) {
    engine::Node& layer = *layerMap.front();
    engine::Node& backDump = layer.createChild("Back Dump");
    engine::Node& cornerDump = layer.createChild("Corner Dump");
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

// The cells that the view may reach, row by row, as runs of cells that exist; a run under one of the same columns
// joins it, so that a fall down a column is one rectangle. Past the cells it may reach nothing is trimmed.
void GridView::cutToCells(ElementViewAbstract& view) {
    // Of a cell, past the footprint: the landing's punch and a picture larger than its cell.
    constexpr float kReach = 0.25f;
    constexpr float kFar = 1e5f;
    const Vec2 topRight = node().toLocal(view.node().worldPosition()) + kCell / 2.0f;
    const Vec2 footprint = Vec2(view.shownData.size.width, view.shownData.size.height) * kCell;
    const engine::Rect reach{topRight - footprint - kReach * kCell, topRight + kReach * kCell};
    const Vec2 half = Vec2(columnCount, rowCount) / 2.0f;
    const auto columnAt = [&](float x) { return static_cast<int>(std::floor(x / kCell.x + half.x)); };
    const auto rowAt = [&](float y) { return static_cast<int>(std::floor(half.y - y / kCell.y)); };
    const auto left = [&](int column) { return (static_cast<float>(column) - half.x) * kCell.x; };
    const auto top = [&](int row) { return (half.y - static_cast<float>(row)) * kCell.y; };
    const int firstColumn = columnAt(reach.min.x);
    const int lastColumn = columnAt(reach.max.x);
    const int firstRow = rowAt(reach.max.y);
    const int lastRow = rowAt(reach.min.y);

    bool whole = true;
    for (int row = firstRow; row <= lastRow && whole; ++row) {
        for (int column = firstColumn; column <= lastColumn && whole; ++column) whole = hasCell({row, column});
    }
    if (whole) return view.node().setCut({});

    cutParts.clear();
    // The parts that the runs of the row above ended in, and of this row.
    std::vector<std::size_t> above, below;
    for (int row = firstRow; row <= lastRow; ++row) {
        below.clear();
        const float bottom = row == lastRow ? -kFar : top(row + 1);
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (!hasCell({row, column})) continue;
            const int first = column;
            while (column < lastColumn && hasCell({row, column + 1})) ++column;
            const float from = first == firstColumn ? -kFar : left(first);
            const float to = column == lastColumn ? kFar : left(column + 1);
            const auto same = std::ranges::find_if(
                above, [&](std::size_t index) { return cutParts[index].min.x == from && cutParts[index].max.x == to; });
            if (same != above.end()) {
                cutParts[*same].min.y = bottom;
                below.push_back(*same);
            } else {
                below.push_back(cutParts.size());
                cutParts.push_back({{from, bottom}, {to, row == firstRow ? kFar : top(row)}});
            }
        }
        std::swap(above, below);
    }
    if (cutParts.empty()) cutParts.push_back({});  // an empty rectangle, which shows nothing
    const engine::Affine boardToParent = view.node().parent()->worldTransform().inverse() * node().worldTransform();
    for (engine::Rect& part : cutParts) part = boardToParent.bounds(part);
    view.node().setCutParts(cutParts);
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
