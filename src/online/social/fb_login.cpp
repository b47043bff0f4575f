/*
 * Wraps the platform's social login and launch report, logging the outcome of a login before the
 * caller is told.
 */
#include "online/social/fb_login.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "platform/social.h"

namespace quillo {

void FBLogin::PromptForLogin(const engine::Object& owner, engine::Callback callback) {
    platform::social().logIn({"public_profile", "user_friends"}, owner, [callback](const std::string& error) {
        engine::log::info("LoginCallback");
        // Success is judged by the platform's state rather than by the error text, which may be
        // empty even when nobody is logged in.
        if (platform::social().isLoggedIn()) {
            engine::log::info("Logged in\nGranted Permissions: {}",
                              fmt::join(platform::social().grantedPermissions(), ","));
        } else {
            if (!error.empty()) engine::log::error("[FBLogin] {}", error);
            engine::log::info("Not Logged In");
        }
        if (callback) callback();
    });
}

void FBAppEvents::LaunchEvent() {
    platform::social().activateApp();
}

}  // namespace quillo
