/*
 * Ties the toggles to locales through their node names: onStart turns on the one named after the
 * current locale, and OnLangSelect passes the name of the active one to UpdtaeLang.
 */
#include "core/localization/select_lang_view.h"

#include "core/localization/quillo_localization.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/toggle.h"

namespace quillo {

void SelectLangView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.required("toggleGroup", toggleGroup);
    fields.handler("OnLangSelect", this, &SelectLangView::OnLangSelect);
}

void SelectLangView::onStart() {
    for (engine::Toggle* toggle : toggleGroup->node().getAllInChildren<engine::Toggle>()) {
        // The names must equal the locale codes exactly, as in "jp"; if none matches, no toggle is
        // turned on here.
        if (toggle->node().name == QuilloLocalization::GetCurrentLocale()) return toggle->setOn(true);
    }
}

const engine::Toggle* SelectLangView::GetSelectedTougle() const {
    return toggleGroup->activeToggle();
}

void SelectLangView::OnLangSelect() {
    if (const engine::Toggle* selected = GetSelectedTougle()) {
        QuilloLocalization::UpdtaeLang(selected->node().name);
    }
}

}  // namespace quillo
