/*
 * Works out whether a component is live from its own flags and its node's activity, and calls a
 * hook only when that changes.
 */
#include "engine/scene/component.h"

#include "engine/render/graphic.h"
#include "engine/scene/stage.h"

namespace quillo::engine {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshLive();
}

void Component::refreshLive() {
    const bool live = created_ && !destroyed_ && enabled_ && node_->activeInHierarchy();
    if (live == live_) return;
    // Stored before the hooks run, so a nested call compares with the new state.
    live_ = live;
    detail::pictureChanged = true;
    if (live) {
        stage().list(*this);
        onEnable();
    } else {
        onDisable();
    }
}

}  // namespace quillo::engine
