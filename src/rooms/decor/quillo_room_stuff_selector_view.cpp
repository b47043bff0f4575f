/*
 * Runs the marker that floats by a decor item: it bobs for ever and turns a tap into a request for
 * the price list. The item's view introduces itself through Initialize, and the tap passes that
 * view on to the room root. Until then a tap does nothing.
 */
#include "rooms/decor/quillo_room_stuff_selector_view.h"

#include "core/util/vosk_util.h"
#include "engine/base/random.h"
#include "engine/resources/fields.h"
#include "engine/ui/button.h"
#include "rooms/decor/quillo_room_stuff_view.h"
#include "rooms/quillo_room_root.h"

namespace quillo {

void QuilloRoomStuffSelectorView::describe(engine::Fields& fields) {
    fields.field("plainIcon", plainIcon);
    fields.field("starIcon", starIcon);
}

void QuilloRoomStuffSelectorView::Initialize(QuilloRoomStuffView& view) {
    stuffView = &view;
}

void QuilloRoomStuffSelectorView::ShowAsStar(bool star) {
    VoskUtil::SetActive(plainIcon, !star);
    VoskUtil::SetActive(starIcon, star);
}

void QuilloRoomStuffSelectorView::onCreate() {
    // The button is looked for on this same node; without one the marker still shows but takes no
    // taps.
    if (auto* button = node().get<engine::Button>())
        button->onClick.subscribe(*this, [this] { OnClicked(); }, "OnClicked");
}

void QuilloRoomStuffSelectorView::onStart() {
    // The cast comes before the division to keep the fraction: a draw of 37 gives a delay of 0.37
    // seconds.
    const float delay =
        static_cast<float>(engine::presentationRandom().range(0, 100)) / 100;  // so that they bob out of step
    tween::punchPosition(node(), {0, 8}, 2.2f, 1).ease(engine::Ease::InSine).delay(delay).loops(engine::kForever);
}

void QuilloRoomStuffSelectorView::OnClicked() {
    QuilloRoomRoot* root = QuilloRoomRoot::instance;
    if (!stuffView || !root) return;
    root->PlayClickSFX();
    root->SetMode(QuilloRoomRoot::Mode::PRICE_LIST, stuffView);
}

}  // namespace quillo
