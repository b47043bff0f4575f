/*
 * At release() a retained piece takes the colour it announced and draws the one to announce next.
 */
#include "board/elements/creatures/element_color_changing.h"

#include "board/board.h"

namespace quillo {

namespace {
/// A level of one colour has no other to offer.
constexpr int kMaxColorDraws = 6;
}  // namespace

void ElementColorChanging::onInstantiated() {
    ElementSimpleAbstract::onInstantiated();
    isRetained = false;
    nextColor = ElementColor::NONE;
}

ElementData ElementColorChanging::toElementData() const {
    ElementData data = ElementSimpleAbstract::toElementData();
    data.option = {Type(), static_cast<int>(nextColor)};
    return data;
}

void ElementColorChanging::release() {
    // A busy piece keeps its mark, so a later release() can still change it.
    if (!isRetained || IsActive()) return;
    isRetained = false;
    resetColor();
}

void ElementColorChanging::resetColor() {
    SetColor(board.creator.EnsureColor(nextColor));
    nextColor = Color();
    // Stops at the first different colour; if all six draws repeat the present one, it stays as
    // the next.
    for (int draws = 0; draws < kMaxColorDraws && nextColor == Color(); ++draws)
        nextColor = board.creator.RandomColor();
    SetElementActive();
    CompleteChange();
}

}  // namespace quillo
