#pragma once

#include "engine/base/object.h"

namespace quillo {

namespace engine {
class Fields;
class Toggle;
}  // namespace engine

/// A screen's two sound toggles; one that is on means muted. It gives its view the template fields `toggleBGM` and
/// `toggleSFX`, and the handlers `OnBGMButtonToggled` and `OnSFXButtonToggled`.
struct MuteToggles {
    void describe(engine::Fields& fields);

    /// Sets the toggles from the player's settings.
    void refresh();

    void OnBGMButtonToggled();
    void OnSFXButtonToggled();

    engine::Handle<engine::Toggle> toggleBGM;
    engine::Handle<engine::Toggle> toggleSFX;
};

}  // namespace quillo
