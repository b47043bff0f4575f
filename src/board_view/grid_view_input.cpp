#include "board_view/grid_view.h"
#include "core/popups/quillo_shroud_view.h"
#include "core/quillo_const.h"
#include "core/util/utils.h"
#include "engine/input/input.h"
#include "match/turns/element_swap_command.h"
#include "match/turns/element_touch_command.h"

namespace quillo {
namespace {

bool isShrouded() {
    return (QuilloShroudView::instance && QuilloShroudView::instance->GetVisible()) || Utils::IsPointerOverShroud();
}

}  // namespace

// A hold outlasts a release that is on no piece, and a spell in which the board is disabled.
void GridView::onUpdate() {
    const engine::Pointer& pointer = engine::input().pointer();
    if (!gridIsEnabled || !(touchedElementView || pointer.pressed) || isShrouded()) return;
    // Without a press or a release, the pointer is only where a finger once was.
    if (!pointer.down && !pointer.released) return;
    ElementViewAbstract* view = findTouchElementView(pointer.world);
    if (!view) return;

    elementSwapHint.Stop();
    if (!touchedElementView) return beginTouch(*view, ConvertToCell(pointer.world));
    KillElementTouchTween();
    if (view != touchedElementView) {
        const ElementSwapData swap{std::exchange(touchedElementView, nullptr)->token, view->token};
        engine::startRoutine(*this, callElementSwapCommand(swap));
    } else if (!pointer.down) {
        endTouch(*view, ConvertToCell(pointer.world));
    }
}

ElementViewAbstract* GridView::findTouchElementView(Vec2 point) const {
    const auto board = engine::Rect::around({0, 0}, Vec2(columnCount, rowCount) * QuilloConst::GRID_CELL_SIZE);
    if (!board.contains(node().toLocal(point)) || !hasCell(ConvertToCell(point))) return nullptr;
    for (const auto& [token, view] : elementByTokenMap) {
        if (view && view->node().activeInHierarchy() && view->TakeTouch(point)) return view;
    }
    return nullptr;
}

void GridView::beginTouch(ElementViewAbstract& view, CellRC cell) {
    if (elementTouchCommand->BeginTouch(view.token, cell)) {
        touchedElementView = &view;
    } else {
        elementSwapHint.Run();
    }
}

void GridView::endTouch(ElementViewAbstract& view, CellRC cell) {
    touchedElementView = nullptr;
    if (elementTouchCommand->EndTouch(view.token, cell)) return;
    elementSwapHint.Run();
    elementTouchTween = view.CreateTouchTween();
}

engine::Routine GridView::callElementSwapCommand(ElementSwapData data) {
    co_await engine::nextFrame();
    const bool accepted = elementSwapCommand->Execute(data);
    PlaySFX(accepted ? sfxSwipe : sfxNonSwipe);
    // A player whose swap fails is the one who needs the hint most.
    if (!accepted) elementSwapHint.Run();
}

void GridView::KillElementTouchTween() {
    elementTouchTween.rewind().kill();
}

}  // namespace quillo
