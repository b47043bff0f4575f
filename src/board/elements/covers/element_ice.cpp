/*
 * Both kinds retain the shared ice mechanic when hit; the generator then finishes without
 * breaking.
 */
#include "board/elements/covers/element_ice.h"

#include "board/board.h"
#include "board/mechanics/mechanics.h"

namespace quillo {

void ElementIce::resist(IElement* activator) {
    board.mechanics->ice.RetainIce();
    ElementCageAbstract::resist(activator);
}

void ElementIceGenerator::resist(IElement*) {
    board.mechanics->ice.RetainIce();
    SetActionComplete();
}

}  // namespace quillo
