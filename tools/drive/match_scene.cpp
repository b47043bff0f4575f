/*
 * Reads the level's model through the scene's container, compares it with the views on the grid,
 * and reports both as text and JSON. `current` hands out a scene only while a match root and a
 * grid view exist, and the methods then read live state on each call, with nothing cached in
 * between. `busy` is the gate for the comparison: `viewMismatches` returns an empty list unless
 * `busy` is empty. `describe` gathers the player, the goals, the cells and those mismatches into
 * one object.
 */
#include "drive/match_scene.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "board/board.h"
#include "board_view/grid_view.h"
#include "core/player/player.h"
#include "engine/inject/context.h"
#include "engine/scene/canvas.h"
#include "engine/scene/stage.h"
#include "match/level/add_moves_command.h"
#include "match/level/level_setup_command.h"
#include "match/match_game_root.h"
#include "match/turns/grid_complete_command.h"
#include "match/tutorial/tutorial_view.h"

namespace quillo {
namespace {

using Json = nlohmann::ordered_json;

// Indexed by the numeric value of GameResult in `describe`, so the order has to follow the enum,
// and a new result needs its name here.
constexpr const char* kResultNames[] = {"DEFAULT", "WIN", "OUT_OF_MOVES", "NO_MORE_AVAILABLE_SHUFFLES"};
/// A quarter of a cell, in world units: more than a hint or a touch moves a view.
constexpr float kPositionTolerance = 0.3f;
/// Of scale and of opacity.
constexpr float kLeastVisible = 0.3f;

// An ElementData is accepted as well, so the same three fields describe an element and whatever it
// holds.
Json describeKind(const ElementChildData& data) {
    return {{"type", toString(data.type)}, {"color", data.color}, {"charge", data.charge}};
}

// A null element becomes a JSON null, which keeps an empty layer apart from an occupied one.
// "holds" is present only when the child has a valid token, so readers must test for the key.
Json describeElement(const IElement* element) {
    if (!element) return nullptr;
    const ElementData data = element->toElementData();
    Json described = describeKind(data);
    if (data.child.token.isValid()) described["holds"] = describeKind(data.child);
    return described;
}

// Multiplies scale and opacity from the view upwards and stops before the node with the GridView,
// so the board's own scale does not count. A view at scale 0.5 under a parent at 0.5 gives 0.25,
// which is below 0.3 and thus not visible. The smaller absolute axis is used: a mirrored view
// still counts, one squashed flat does not.
bool isVisible(const engine::Node& view) {
    float scale = 1;
    float opacity = 1;
    for (const engine::Node* node = &view; node && !node->get<GridView>(); node = node->parent()) {
        scale *= std::min(std::abs(node->localScale().x), std::abs(node->localScale().y));
        opacity *= node->opacity();
    }
    return view.activeInHierarchy() && scale >= kLeastVisible && opacity >= kLeastVisible;
}

/// What is wrong with the view of an element that belongs in `cell`, or empty.
std::string findMismatch(const GridView& gridView, const ElementChildData& element, CellRC cell) {
    // The checks run from the coarsest to the finest and the first failure is the only one
    // reported, so a wrong type hides a wrong colour or place.
    const ElementViewAbstract* view = gridView.GetElementView(element.token);
    if (!view || view->isLeaving()) return "has no view";
    if (view->elementType != element.type) return fmt::format("is shown as {}", toString(view->elementType));
    if (view->shown().color != element.color) return fmt::format("is shown in colour {}", view->shown().color);
    if (view->shown().charge != element.charge) return fmt::format("is shown with charge {}", view->shown().charge);
    if (!isVisible(view->node())) return "is not visible";
    // The holder is compared only if the element carries a valid cell of its own. Otherwise the
    // `cell` given by the caller is the only place to go by.
    if (element.rc.IsValid() && view->holder != element.Holder()) {
        return fmt::format("has a view that stands for ({}, {})", view->holder.rc.row, view->holder.rc.column);
    }
    const Vec2 position = view->node().worldPosition();
    if (engine::distance(position, gridView.convertToPosition(cell)) <= kPositionTolerance) return {};
    // The text names the cell the view lies in. That may be the expected cell itself, when the
    // view is further off centre than the tolerance but has not left the cell.
    const CellRC shownIn = gridView.ConvertToCell(position);
    return fmt::format("is shown at ({}, {})", shownIn.row, shownIn.column);
}

}  // namespace

// The scene keeps plain pointers to the container and the grid view and owns neither, so ask for a
// new one after each scene change.
std::optional<MatchScene> MatchScene::current() {
    const MatchGameRoot* root = MatchGameRoot::first();
    GridView* view = root ? GridView::first() : nullptr;
    if (!view) return std::nullopt;
    return MatchScene(root->context().container, *view);
}

Grid& MatchScene::grid() const {
    return get<Grid>();
}

GameResult MatchScene::result() const {
    return get<GameOverCommand>().Result();
}

// The first reason found wins. The setup, the added moves, the announcement and the tutorial are
// asked about before the result, so they count as busy even in a level that is decided.
std::string MatchScene::busy() const {
    if (!get<LevelSetupCommand>().IsDone()) return "the level is being set up";
    if (get<AddMovesCommand>().IsAdding()) return "moves are being added";
    if (get<GameOverCommand>().IsAnnouncing()) return "the end of the level is being announced";
    if (TutorialView::first()->isAppearing()) return "a tutorial step is appearing";
    // A decided level is idle from here on: elements still active, an open turn or a locked board
    // no longer matter.
    if (result() != GameResult::DEFAULT) return {};
    for (const IElement* element : grid().RegisteredElements()) {
        if (element->IsPassive()) continue;
        const CellRC rc = element->LastHolder().rc;
        return fmt::format("{} at ({}, {}) is active", toString(element->Type()), rc.row, rc.column);
    }
    if (!get<GridCompleteCommand>().IsSettled()) return "the turn is still open";
    return grid().IsEnabled() ? "" : "the board is locked";
}

Vec2 MatchScene::pointOf(CellRC cell) const {
    return engine::camera().toScreen(gridView->convertToPosition(cell));
}

// Works in two passes: from each element to its view, then from each view back to an element. The
// first finds missing or wrong views, the second finds views left over.
std::vector<std::string> MatchScene::viewMismatches() const {
    // After a shuffle that failed, the pieces stay gathered in the middle.
    if (!busy().empty() || result() == GameResult::NO_MORE_AVAILABLE_SHUFFLES) return {};

    std::vector<std::string> mismatches;
    const auto check = [&](const ElementChildData& element, CellRC cell) {
        if (const std::string problem = findMismatch(*gridView, element, cell); !problem.empty()) {
            mismatches.push_back(
                fmt::format("{} at ({}, {}) {}", toString(element.type), cell.row, cell.column, problem));
        }
    };
    for (const ElementData& element : grid().toGridData().elements) {
        check(element, element.rc);
        // A held element is checked against the cell of the element that holds it.
        if (element.child.token.isValid()) check(element.child, element.rc);
    }
    for (const auto& [token, view] : gridView->elementViews()) {
        // A leaving view is expected to have lost its element, so only a view that means to stay
        // is reported here.
        if (!view || view->isLeaving() || grid().getElement(token)) continue;
        const CellRC cell = gridView->ConvertToCell(view->node().worldPosition());
        mismatches.push_back(
            fmt::format("a view of {} at ({}, {}) has no element", toString(view->elementType), cell.row, cell.column));
    }
    return mismatches;
}

// Searches the whole stage and not the grid view's own list, so a leaving view is found whether or
// not that list still has it. Each view adds an entry, so a kind can occur more than once.
std::vector<std::string> MatchScene::lingeringViews() const {
    std::vector<std::string> kinds;
    for (const auto* view : engine::stage().findAll<ElementViewAbstract>()) {
        if (view->isLeaving()) kinds.emplace_back(toString(view->elementType));
    }
    return kinds;
}

Json MatchScene::describe() const {
    const Player& player = get<Player>();
    Json match{{"level", player.LevelNumber}, {"moves", player.Moves}, {"result", nullptr}};
    // "result" stays null until the level is decided, so "DEFAULT" is never written.
    if (result() != GameResult::DEFAULT) match["result"] = kResultNames[static_cast<std::size_t>(result())];

    match["goals"] = Json::array();
    for (const GoalData& goal : get<Board>().objective.ToLevelObjectiveData().goals) {
        match["goals"].push_back({{"type", toString(goal.descriptor.elementType)},
                                  {"color", goal.descriptor.elementColor},
                                  {"plan", goal.plan},
                                  {"fact", goal.fact}});
    }

    match["board"] = Json::array();
    for (int row = 0; row < grid().RowCount(); ++row) {
        Json cells = Json::array();
        for (int column = 0; column < grid().ColumnCount(); ++column) {
            const CellRC rc{row, column};
            // A place without a cell is null, while an existing cell with no elements is an object
            // whose "top" and "under" are both null.
            cells.push_back(!grid().cellExists(rc)
                                ? Json()
                                : Json{{"top", describeElement(grid().getTopElement(rc))},
                                       {"under", describeElement(grid().getElement(rc, ElementLayer::SUBSTATE))}});
        }
        match["board"].push_back(std::move(cells));
    }
    // An empty list here can also mean that the level was busy, so ask `busy` before taking it as
    // agreement.
    match["viewMismatches"] = viewMismatches();
    return match;
}

}  // namespace quillo
