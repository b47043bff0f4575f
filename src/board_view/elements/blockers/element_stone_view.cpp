#include "board_view/elements/blockers/element_stone_view.h"

#include "engine/resources/fields.h"

namespace quillo {
namespace {

struct Stage {
    std::string_view idle;
    std::string_view reachedBy;
};
/// By charge. A stone of charge 3 shows its rig at rest.
constexpr Stage kStages[] = {
    {"stage 3 idle", "stage 2 hit"},
    {"stage 2 idle", "stage 1 hit"},
    {"stage 1 idle", "stage 0 hit"},
};

bool isStage(int charge) {
    return charge >= 0 && charge < std::ssize(kStages);
}

}  // namespace

void ElementStoneView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("psStoneDestroy", psStoneDestroy);
}

void ElementStoneView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    if (isStage(data.charge)) play(kStages[data.charge].idle);
}

void ElementStoneView::onChanged(const ElementData& data) {
    if (isStage(data.charge)) {
        play(kStages[data.charge].reachedBy);
        playBurst(psStoneDestroy);
    }
    ElementSpecialView::onChanged(data);
}

void ElementStoneView::startDestroying() {
    play("stage 3 hit");
    playBurst(psStoneDestroy);
    finishDestroyingSoon();
}

}  // namespace quillo
