/*
 * Lets the player try the variants of one decor item in the room and confirm a choice. Open
 * remembers the item, fills the three slots with its pictures, marks the current variant and moves
 * the panel if it would cover too much of the item. A tap on a slot changes the item at once and
 * reports it to the room root; OK asks the root to accept the change.
 */
#include "rooms/decor/quillo_stuff_browser.h"

#include "engine/resources/fields.h"
#include "engine/ui/image.h"
#include "rooms/decor/quillo_room_stuff_view.h"
#include "rooms/quillo_room_root.h"

namespace quillo {

void QuilloStuffBrowser::describe(engine::Fields& fields) {
    fields.field("preview", preview);
    fields.field("variantSelector", variantSelector);
    fields.field("rise", rise);
    fields.handler("OnFirstItemClick", [this] { OnItemClicked(0); });
    fields.handler("OnSecondItemClick", [this] { OnItemClicked(1); });
    fields.handler("OnThirdItemClick", [this] { OnItemClicked(2); });
    fields.handler("OnOK", this, &QuilloStuffBrowser::OnOK);
}

void QuilloStuffBrowser::onCreate() {
    // One slot for each variant, however many the template lists, so that an index from GetVariant
    // fits.
    preview.resize(QuilloRoomStuffView::VARIANT_COUNT);
    home = node().anchoredPosition();
    // Hidden directly and not through SetActive, so the room root is not told of a closing that
    // never followed an opening.
    node().setActive(false);
}

Vec2 QuilloStuffBrowser::FitPreview(Vec2 size) {
    constexpr float kSlotSize = 138;
    // The width is brought down to the slot first, then the height if it is still too great. A
    // picture of 276 by 552 becomes 138 by 276 and then 69 by 138.
    const float height = size.x > kSlotSize ? size.y * kSlotSize / size.x : size.y;
    return height > kSlotSize ? Vec2(kSlotSize * kSlotSize / height, kSlotSize) : Vec2(kSlotSize, height);
}

void QuilloStuffBrowser::Open(QuilloRoomStuffView& item) {
    stuffView = &item;
    for (std::size_t slot = 0; slot < preview.size(); ++slot) {
        engine::Image* image = preview[slot];
        if (!image) continue;
        image->setSprite(item.preview.variants[slot]);
        // The node first takes the new sprite's size, so that FitPreview does not work from the
        // size left by the last item.
        if (image->sprite()) image->fitToSprite();
        image->node().setSize(FitPreview(image->node().size()));
    }
    SelectStuffVariant(item.GetVariant());
    SetActive(true);
    // An earlier punch is ended before keepClearOf measures the panel, because its bounds come
    // from the world transform, scale included. The new punch starts after the measuring for the
    // same reason.
    tween::kill(node(), true);
    keepClearOf(item);
    tween::punchScale(node(), Vec2(0.06f), 0.25f, 5).ease(engine::Ease::InBack);
}

void QuilloStuffBrowser::keepClearOf(const QuilloRoomStuffView& item) {
    // A floor loses about a third, and is still well seen.
    constexpr float kMostHidden = 0.42f;
    // Going home first keeps an earlier rise from being measured or added to.
    node().setAnchoredPosition(home);
    const engine::Image* picture = item.node().getInChildren<engine::Image>();
    if (!picture) return;
    const auto areaOf = [](const engine::Node& node) { return node.worldTransform().bounds(node.rect()); };
    const engine::Rect whole = areaOf(picture->node());
    const engine::Rect hidden = whole.intersection(areaOf(node()));
    // With a picture of area 100, an overlap of 40 leaves the panel in place and one of 45 lifts
    // it by the rise.
    if (!hidden.empty() && hidden.width() * hidden.height() > kMostHidden * whole.width() * whole.height()) {
        node().setAnchoredPosition(home + Vec2(0, rise));
    }
}

bool QuilloStuffBrowser::GetActive() const {
    return node().activeSelf();
}

void QuilloStuffBrowser::SetActive(bool value) {
    // The room root hears only of real changes; opening the browser for another item while it is
    // showing sends nothing.
    if (GetActive() == value) return;
    node().setActive(value);
    if (QuilloRoomRoot::instance) QuilloRoomRoot::instance->OnStuffBrowserActive(value);
}

void QuilloStuffBrowser::SelectStuffVariant(int index) {
    // Needs stuffView to be set, which Open and OnItemClicked see to. The item may correct the
    // index, so the slot is then chosen by GetVariant.
    stuffView->SetVariantActive(index, true);
    const engine::Image* chosen = preview[static_cast<std::size_t>(stuffView->GetVariant())];
    // Keeping the local placement makes the selector sit the same way in whichever slot it moves
    // to.
    if (variantSelector && chosen) variantSelector->setParent(chosen->node().parent(), engine::Keep::Local);
}

void QuilloStuffBrowser::OnItemClicked(int index) {
    if (!stuffView) return;
    SelectStuffVariant(index);
    if (QuilloRoomRoot::instance) QuilloRoomRoot::instance->OnStuffVariantSelected(*stuffView);
}

void QuilloStuffBrowser::OnOK() {
    // The panel is not hidden here; the room root receives the item and takes it from there.
    if (stuffView && QuilloRoomRoot::instance) QuilloRoomRoot::instance->AcceptStuffChanges(*stuffView);
}

}  // namespace quillo
