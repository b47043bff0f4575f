#include "board_view/elements/blockers/element_stone_view.h"

#include <span>

#include "engine/resources/fields.h"

namespace quillo {
namespace {

/// By charge. A stone of charge 3 shows its rig at rest.
constexpr std::string_view kIdle[] = {"stage 3 idle", "stage 2 idle", "stage 1 idle"};
/// By the charge a hit leaves. The first hit, which leaves 2, shows nothing.
constexpr std::string_view kReachedBy[] = {"stage 2 hit", "stage 1 hit"};

bool isIn(std::span<const std::string_view> byCharge, int charge) {
    return charge >= 0 && charge < std::ssize(byCharge);
}

}  // namespace

void ElementStoneView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("psStoneDestroy", psStoneDestroy);
}

void ElementStoneView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    if (isIn(kIdle, data.charge)) play(kIdle[data.charge]);
}

void ElementStoneView::onChanged(const ElementData& data) {
    if (skeleton && psStoneDestroy && isIn(kReachedBy, data.charge)) {
        play(kReachedBy[data.charge]);
        playBurst(psStoneDestroy);
    }
    ElementSpecialView::onChanged(data);
}

void ElementStoneView::startDestroying() {
    if (skeleton && psStoneDestroy) {
        play("stage 3 hit");
        playBurst(psStoneDestroy);
    }
    finishDestroyingSoon();
}

}  // namespace quillo
