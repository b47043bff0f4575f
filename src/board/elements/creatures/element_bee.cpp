/*
 * Marks the bee in clear() and spawns the honey at its last cell once removal completes.
 */
#include "board/elements/creatures/element_bee.h"

#include <utility>

#include "board/board.h"
#include "board/mechanics/mechanics.h"

namespace quillo {

void ElementBee::clear(bool visible) {
    if (InState() || IsPooled()) return;
    wasCleared = true;
    ElementMatchableAbstract::clear(visible);
}

void ElementBee::OnRemoveComplete() {
    ElementMatchableAbstract::OnRemoveComplete();
    // A removal without that mark leaves no honey.
    if (std::exchange(wasCleared, false)) board.mechanics->beeHoney.spawnBeeHoney(LastHolder().rc);
}

}  // namespace quillo
