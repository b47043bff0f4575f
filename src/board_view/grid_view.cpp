#include "board_view/grid_view.h"

#include <algorithm>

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
