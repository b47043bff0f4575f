#include "app/screens/splash_root.h"

#include "engine/base/log.h"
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
    if (!facebook.isInitialized()) facebook.initialize();
    if (facebook.isInitialized()) {
        facebook.activateApp();
    } else {
        engine::log::info("Failed to Initialize the Facebook SDK");
    }
}

}  // namespace quillo
