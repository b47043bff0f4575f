/*
 * Fills a tag with an item's name and price, and on a tap switches the room root to browsing that
 * item. Open remembers the item and lets its UpdatePriceLabel decide, by the value it returns,
 * whether the tag appears. Close hides the tag and puts out the glow as well.
 */
#include "rooms/decor/quillo_stuff_price_label.h"

#include "core/audio/audio_manager.h"
#include "core/localization/quillo_text_localization.h"
#include "core/util/vosk_util.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/fields.h"
#include "engine/ui/label.h"
#include "rooms/decor/quillo_room_stuff_view.h"
#include "rooms/quillo_room_root.h"

namespace quillo {

void QuilloStuffPriceLabel::describe(engine::Fields& fields) {
    fields.field("stuffName", stuffName);
    fields.field("stuffPriceRow", stuffPriceRow);
    fields.field("stuffPrice", stuffPrice);
    fields.field("coinIcon", coinIcon);
    fields.field("beanIcon", beanIcon);
    fields.field("glowFX", glowFX);
    fields.handler("OnClicked", this, &QuilloStuffPriceLabel::OnClicked);
}

void QuilloStuffPriceLabel::Open(QuilloRoomStuffView& item, bool priceInBeans) {
    stuffView = &item;
    if (!item.UpdatePriceLabel(*this, priceInBeans)) return;
    node().setActive(true);
}

void QuilloStuffPriceLabel::Close() {
    node().setActive(false);
    Highlight(false);
}

void QuilloStuffPriceLabel::OnClicked() {
    if (!stuffView || !QuilloRoomRoot::instance) return;
    AudioManager::Play(SFX::Type::LESSCOIN);
    QuilloRoomRoot::instance->SetMode(QuilloRoomRoot::Mode::STUFF_BROWSER, stuffView);
}

void QuilloStuffPriceLabel::UpdateStuffName(const std::string& key) {
    if (stuffName) stuffName->SetText(key, QuilloLocalization::Domain::ROOM_ITEMS);
}

// A price of 0 or less hides the row and leaves the old number in its label: 50 in beans shows
// "50" beside the bean icon, 0 shows no row.
void QuilloStuffPriceLabel::UpdateStuffPrice(int value, bool priceInBeans) {
    if (!stuffPriceRow) return;
    stuffPriceRow->setActive(value > 0);
    if (value > 0) VoskUtil::ChangeText(stuffPrice, value);
    VoskUtil::SetActive(beanIcon, priceInBeans);
    VoskUtil::SetActive(coinIcon, !priceInBeans);
}

// Needs highlightPosition set beforehand, since the effect is moved there before it restarts.
void QuilloStuffPriceLabel::Highlight(bool value) {
    if (!glowFX) return;
    glowFX->stop();
    glowFX->node().setActive(value);
    if (!value) return;
    glowFX->node().setWorldPosition(highlightPosition);
    glowFX->restart();
}

}  // namespace quillo
