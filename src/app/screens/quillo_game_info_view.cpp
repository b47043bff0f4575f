/*
 * Puts the game's version in the popup's label when the view is created; the template has to
 * supply that label.
 */
#include "app/screens/quillo_game_info_view.h"

#include "core/game_version.h"
#include "engine/resources/fields.h"
#include "engine/ui/label.h"

namespace quillo {

void QuilloGameInfoView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.required("versionText", versionText);
}

void QuilloGameInfoView::onCreate() {
    versionText->setText(kGameVersion);
}

}  // namespace quillo
