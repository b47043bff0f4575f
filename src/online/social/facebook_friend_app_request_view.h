/*
 * Declares the row component: its handles are bound by describe, its request is set by Init, and
 * its getters report the request and the tick.
 */
#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "online/social/facebook_app_request.h"

namespace quillo {

namespace engine {
class Image;
}

class QuilloTextLocalization;

/// One request from a friend in a list, which the player ticks or unticks. It starts ticked.
class FacebookFriendAppRequestView final : public engine::Component {
public:
    using ActionType = FacebookAppRequest::ActionType;

    void describe(engine::Fields& fields) override;

    // Needs describe to have run, as it writes through the handles. An empty `sprite` leaves the
    // avatar alone.
    void Init(std::string requestid, std::string fbid, const std::string& fbname, const engine::SpriteRef& sprite,
              ActionType actionType);
    void SetStartingScale(float scale);
    void OnSelect();

    bool GetSelected() const { return selected; }
    const std::string& GetRequestID() const { return request.requestid; }
    const std::string& GetFacebookID() const { return request.fbid; }
    ActionType GetActionType() const { return request.actionType; }

private:
    engine::Handle<engine::Image> avatar;
    engine::Handle<QuilloTextLocalization> text;
    engine::Handle<engine::Node> lifeIcon;
    engine::Handle<engine::Node> letterIcon;
    engine::Handle<engine::Node> checkMark;
    engine::Handle<engine::Node> emptyMark;
    FacebookAppRequest request;
    // The ticked size, from which OnSelect works out the smaller unticked one.
    float startingScale = 1;
    bool selected = true;
};

}  // namespace quillo
