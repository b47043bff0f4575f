/*
 * Makes the online views and components known to the engine's component registry, each under a
 * string name.
 */
#include "online/components.h"

#include "online/adverts/ad_manage.h"
#include "online/cloud/quillo_sync_request_popup_view.h"
#include "online/feedback/contact_us_view.h"
#include "online/feedback/rate_us_view.h"
#include "online/friend_scores/friend_score_section_view.h"
#include "online/friend_scores/friend_score_view.h"
#include "online/friend_scores/player_friend_marker.h"
#include "online/social/facebook_friend_app_request_view.h"

namespace quillo {

// Each string repeats its class name, but the compiler does not tie the two together. Renaming a
// class leaves its string as it was, and data that uses the name depends on the string.
void registerOnlineComponents(engine::ComponentRegistry& registry) {
    registry.add<ADManage>("ADManage");
    registry.add<ContactUsView>("ContactUsView");
    registry.add<FacebookFriendAppRequestView>("FacebookFriendAppRequestView");
    registry.add<FriendScoreSectionView>("FriendScoreSectionView");
    registry.add<FriendScoreView>("FriendScoreView");
    registry.add<PlayerFriendMarker>("PlayerFriendMarker");
    registry.add<QuilloSyncRequestPopupView>("QuilloSyncRequestPopupView");
    registry.add<RateUsView>("RateUsView");
}

}  // namespace quillo
