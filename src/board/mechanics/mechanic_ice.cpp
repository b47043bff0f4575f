/*
 * Spreads ice by one piece per release, starting from a randomly drawn ice or generator, unless
 * the ice was held back.
 */
#include "board/mechanics/mechanic_ice.h"

#include <utility>

#include "board/board.h"
#include "engine/base/random.h"

namespace quillo {

namespace {
constexpr int kMaxFreezingTries = 81;
}  // namespace

void MechanicIce::onRelease() {
    // The exchange ends the hold, so it covers one release.
    if (!std::exchange(iceIsRetained, false)) spreadIce();
}

void MechanicIce::spreadIce() {
    IElement* piece = findFreezingElement();
    if (!piece) return;

    IElement* ice = createIce();
    // The ice takes charge of the piece before it replaces it in the cell.
    ice->asCageable()->setProtegee(piece);
    board.replaceCommand->setReplacement(piece, ice);
    board.replaceCommand->Execute();
}

IElement* MechanicIce::findFreezingElement() const {
    const int count = static_cast<int>(Elements().size());
    for (int tries = 0; count > 0 && tries < kMaxFreezingTries; ++tries) {
        // The same origin can be drawn again, hence the bound on tries.
        const IElement* origin = Elements()[engine::random().range(0, count)];
        if (IElement* piece = board.grid.FindNextReplaceableElement(origin->RC())) return piece;
    }
    return nullptr;
}

}  // namespace quillo
