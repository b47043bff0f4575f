/*
 * Opens the box in a routine that runs on after `Remove` has returned.
 */
#include "board_view/elements/blockers/element_surprise_box_view.h"

#include <memory>

#include "board_view/grid_view.h"
#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"

namespace quillo {
namespace {

constexpr float kBurstAt = 0.7f;

}  // namespace

void ElementSurpriseBoxView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("psSurpriseBoxDestroy", psSurpriseBoxDestroy);
}

bool ElementSurpriseBoxView::Remove() {
    report();
    start(burstOpen());
    return true;
}

engine::Routine ElementSurpriseBoxView::burstOpen() {
    co_await playPast("hit", kBurstAt);
    // The open box stays for as long as its confetti flies.
    const auto over = std::make_shared<bool>(false);
    // The routine and the burst's callback share the flag, so it lives as long as either needs it.
    // If no burst starts, there is no wait, as nothing would ever set the flag.
    if (playBurst(psSurpriseBoxDestroy, [over] { *over = true; })) co_await engine::until([over] { return *over; });
    if (skeleton) skeleton->clearTracks();
    // Comes last, since the view is given up here.
    gridView->DeleteElement(this);
}

}  // namespace quillo
