/*
 * Clearing the box puts a new element in its place and has the view transform the one into the
 * other.
 */
#include "board/elements/blockers/element_surprise_box.h"

#include "board/board.h"
#include "board/mechanics/mechanics.h"

namespace quillo {

void ElementSurpriseBox::clear(bool) {
    if (InState() || !Holder().IsValid()) return;
    IElement* surprise = board.mechanics->surpriseBox.createSurprise();
    giveWayTo(surprise);
    board.view->TransformElement(token(), surprise->toElementData());
}

}  // namespace quillo
