/*
 * Destroys the bear with an optional burst.
 */
#include "board_view/elements/blockers/element_cocos_view.h"

#include "engine/base/log.h"
#include "engine/resources/fields.h"

namespace quillo {

void ElementCocosView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("destroyEffect", destroyEffect);
}

void ElementCocosView::init(const ElementData& data) {
    engine::log::debug("{}", toString(data.type));
    ElementSpecialView::init(data);
}

void ElementCocosView::startDestroying() {
    SetBean(false);
    // With a burst the view ends a little later; without one there is nothing to wait for, so it
    // ends at once. One of the two must run, as the base class's version is not called.
    if (playBurst(destroyEffect)) {
        finishDestroyingSoon();
    } else {
        onFinishDestroying();
    }
}

}  // namespace quillo
