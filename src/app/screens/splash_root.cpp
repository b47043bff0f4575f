/*
 * Starts analytics, then activates the Facebook client, at once if it is ready or else from the
 * initialise callback, where a failed start leaves it unactivated.
 */
#include "app/screens/splash_root.h"

#include "platform/analytics.h"
#include "platform/settings.h"
#include "platform/social.h"

namespace quillo {

void SplashRoot::onCreate() {
    platform::analytics().start(platform::settings().analyticsKey, "GooglePlay");
    activateFacebook();
}

void SplashRoot::activateFacebook() {
    platform::Social& facebook = platform::social();
    if (facebook.isInitialized()) return facebook.activateApp();
    facebook.initialize([&facebook] {
        if (facebook.isInitialized()) facebook.activateApp();
    });
}

}  // namespace quillo
