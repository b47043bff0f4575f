/*
 * Ties the services to one running Platform and gives the game free functions that reach them
 * through a single pointer. The constructor builds the services, sets that pointer and hooks into
 * the engine's frames: requests are polled as a frame begins, preferences are committed as it
 * ends. Outside a Platform's lifetime the free functions throw.
 */
#include "platform/platform.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "platform/bundle_cache.h"
#include "platform/components.h"
#include "platform/url.h"

namespace quillo::platform {
namespace {

/// How long quitting waits for what was sent and forgotten, such as the last snapshot of the player's progress.
constexpr float kGraceSeconds = 1;

Platform::Services* current = nullptr;

Platform::Services& running() {
    if (!current) throw std::logic_error("No Platform is running");
    return *current;
}

}  // namespace

// Members are built in this order, and preferences and bundles take their paths from settings,
// which must stay first. The clock is only referred to, so it must outlive the Platform.
struct Platform::Services final : engine::Object {
    Services(Settings given, Clock& clock)
        : settings(std::move(given)),
          clock(clock),
          preferences(settings.dataDir),
          bundles(settings.dataDir + "/bundles") {}

    Settings settings;
    Clock& clock;
    Preferences preferences;
    BundleCache bundles;
    Http http;
    Analytics analytics;
    Social social;
    UrlOpener urlOpener;
};

Platform::Platform(Settings given, Clock& clock) {
    // Checked before the services are built, so a second Platform never touches the data folder.
    if (current) throw std::logic_error("A Platform is running already");
    services = std::make_unique<Services>(std::move(given), clock);
    current = services.get();
    registerPlatformComponents(engine::perRun<engine::ComponentRegistry>());
    engine::Engine::current().frameBegan.subscribe(*services, [] { http().poll(); });
    engine::Engine::current().frameEnded.subscribe(*services, [] { prefs().endFrame(); });
}

Platform::~Platform() {
    // Scenes may save or send as they close, so they go first, while the accessors still work;
    // only then is the commit complete and the wait worthwhile.
    engine::Engine::current().shutDown();
    services->preferences.commit();
    services->http.waitUntilIdle(kGraceSeconds);
    current = nullptr;
}

Settings& Platform::settings() {
    return services->settings;
}

const Settings& settings() {
    return running().settings;
}

Instant now() {
    return running().clock.now();
}

Preferences& prefs() {
    return running().preferences;
}

BundleCache& bundleCache() {
    return running().bundles;
}

Http& http() {
    return running().http;
}

Analytics& analytics() {
    return running().analytics;
}

Social& social() {
    return running().social;
}

void setUrlOpener(UrlOpener opener) {
    running().urlOpener = std::move(opener);
}

bool openUrl(const std::string& url) {
    // An opener that is set has the last word: if it returns false, SDL is not tried.
    if (const UrlOpener& opener = running().urlOpener) return opener(url);
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    engine::log::warning("[Platform] Nothing opens {}: {}", loggableUrl(url), SDL_GetError());
    return false;
}

}  // namespace quillo::platform
