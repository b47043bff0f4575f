/*
 * Keeps the login state in memory and builds graph requests from it. logIn() shows a card whose
 * callback sets the state, graphRequest() turns the state and the configured token into an
 * authorised request, and logOut() clears it. No token is fetched at login: address and token both
 * come from the settings.
 */
#include "platform/social.h"

#include "engine/base/log.h"
#include "platform/settings.h"
#include "platform/stand_in_card.h"
#include "platform/url.h"

namespace quillo::platform {
namespace {

constexpr const char* kIcon = "ui/icon-friends";
constexpr const char* kLoginTitle = "Test login";

bool isConfigured() {
    return !settings().graphUrl.empty() && !settings().facebookToken.empty();
}

}  // namespace

void Social::initialize(const std::function<void()>& onComplete) {
    initialized = true;
    if (onComplete) onComplete();
}

void Social::activateApp() {
    engine::log::debug("[Social] The app was activated");
}

// `callback` is called unchecked, so it must not be empty. Cancelling and logging in both report
// an empty text, so a caller tells them apart with isLoggedIn().
void Social::logIn(std::vector<std::string> readPermissions, const engine::Object& owner, LoginCallback callback) {
    if (!isConfigured()) {
        StandInCard::show({.icon = kIcon,
                           .title = kLoginTitle,
                           .text = "This copy of the game has no Facebook account set up, so it cannot log in.",
                           .cancel = "Close"},
                          owner, [callback](bool) { callback("No graph address or no token is set"); });
        return;
    }
    StandInCard::show({.icon = kIcon,
                       .title = kLoginTitle,
                       .text = "This stands in for the Facebook login. It uses the account set up on this computer.",
                       .confirm = "Log in",
                       .cancel = "Cancel"},
                      owner, [callback, readPermissions](bool confirmed) {
                          // Cancelling leaves an earlier login and its permissions as they were.
                          // The state is reached through social() because the card watches only
                          // `owner`, not this object.
                          if (confirmed) {
                              social().loggedIn = true;
                              social().permissions = readPermissions;
                          }
                          callback({});
                      });
}

void Social::logOut() {
    loggedIn = false;
    permissions.clear();
}

HttpRequest Social::graphRequest(const std::string& path, HttpMethod method) const {
    // Returning here keeps the token out of any request made while logged out.
    if (!loggedIn) return {};
    return {.url = serviceUrl(settings().graphUrl, path),
            .method = method,
            .headers = {{"Authorization", "Bearer " + settings().facebookToken}}};
}

void Social::appRequest(AppRequest request) {
    StandInCard::show({.icon = kIcon,
                       .title = request.title,
                       .text = "On a phone you would pick friends here. Nothing is sent from this computer.",
                       .detail = request.message,
                       .cancel = "Close"});
    // The move comes last because the card's content is copied from the title and message above.
    shownRequests.push_back(std::move(request));
}

}  // namespace quillo::platform
