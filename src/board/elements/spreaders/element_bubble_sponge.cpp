#include "board/elements/spreaders/element_bubble_sponge.h"

#include "board/board.h"
#include "board/elements/spreaders/element_bubble.h"

namespace quillo {

void ElementBubbleSponge::discharge(ElementData&) {
    int sent = 0;
    // Free plain pieces come first. The bubbles left over are blown at anything else, so that the sponge empties.
    for (const bool atPieces : {true, false}) {
        for (const IElement* target : board.grid.ListElements()) {
            const bool isPiece = target->Type() == ElementType::SIMPLE;
            if (isPiece != atPieces || target->GetContainer()) continue;
            static_cast<ElementBubble*>(board.creator.getElementInstance(ElementType::BUBBLE))
                ->Fly(token(), target->Holder());
            if (++sent == MAX_BUBBLE_SPREADS) return;
        }
    }
}

}  // namespace quillo
