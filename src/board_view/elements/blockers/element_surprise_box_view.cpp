#include "board_view/elements/blockers/element_surprise_box_view.h"

#include "board_view/grid_view.h"
#include "engine/resources/fields.h"

namespace quillo {
namespace {

constexpr float kBurstAt = 0.7f;
constexpr float kFadeSeconds = 0.1f;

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
    playBurst(psSurpriseBoxDestroy);
    co_await engine::seconds(kFadeSeconds);
    gridView->DeleteElement(this);
}

}  // namespace quillo
