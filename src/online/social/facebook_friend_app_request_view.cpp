/*
 * Shows one friend's request as a row and keeps whether it is ticked. describe binds the nodes and
 * the click handler, so it has to run before Init or OnSelect touches them. Init fills in the
 * sender and the kind of request, and OnSelect flips the tick and animates the row's size.
 */
#include "online/social/facebook_friend_app_request_view.h"

#include "core/localization/quillo_text_localization.h"
#include "engine/resources/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace quillo {
namespace {

constexpr float kDeselectedScale = 0.95f;
constexpr float kToggleSeconds = 0.1f;

}  // namespace

void FacebookFriendAppRequestView::describe(engine::Fields& fields) {
    fields.required("avatar", avatar);
    fields.required("text", text);
    fields.required("lifeIcon", lifeIcon);
    fields.required("letterIcon", letterIcon);
    fields.required("checkMark", checkMark);
    fields.required("emptyMark", emptyMark);
    fields.handler("OnSelect", this, &FacebookFriendAppRequestView::OnSelect);
}

void FacebookFriendAppRequestView::Init(std::string requestid, std::string fbid, const std::string& fbname,
                                        const engine::SpriteRef& sprite, ActionType actionType) {
    request = {std::move(requestid), std::move(fbid), actionType};
    if (sprite) avatar->setSprite(sprite);
    // A request of no kind leaves the text and icons as they were, though its ids are already
    // stored.
    if (actionType == ActionType::NONE) return;
    const bool isGift = actionType == ActionType::SEND_LIFE;
    lifeIcon->setActive(isGift);
    letterIcon->setActive(!isGift);
    text->SetText(isGift ? "{0} sent you a life!" : "{0} needs help!\nSend a free life!", fbname);
}

void FacebookFriendAppRequestView::SetStartingScale(float scale) {
    startingScale = scale;
    node().setLocalScale(scale);
}

void FacebookFriendAppRequestView::OnSelect() {
    selected = !selected;
    checkMark->setActive(selected);
    emptyMark->setActive(!selected);
    // Scaling from startingScale rather than from the current size keeps repeated clicks from
    // drifting: at 0.8 the row goes between 0.8 and 0.76.
    tween::scale(node(), selected ? startingScale : startingScale * kDeselectedScale, kToggleSeconds)
        .ease(selected ? engine::Ease::OutBack : engine::Ease::OutSine);
}

}  // namespace quillo
