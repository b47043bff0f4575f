/*
 * Copies the mute state between two toggles and the static settings of AudioBGM and AudioSFX:
 * refresh brings the settings to the screen, and the handlers take a toggle's state back to them.
 */
#include "core/audio/mute_toggles.h"

#include "core/audio/audio_bgm.h"
#include "core/audio/audio_sfx.h"
#include "engine/resources/fields.h"
#include "engine/ui/toggle.h"

namespace quillo {

void MuteToggles::describe(engine::Fields& fields) {
    fields.required("toggleBGM", toggleBGM);
    fields.required("toggleSFX", toggleSFX);
    fields.handler("OnBGMButtonToggled", this, &MuteToggles::OnBGMButtonToggled);
    fields.handler("OnSFXButtonToggled", this, &MuteToggles::OnSFXButtonToggled);
}

void MuteToggles::refresh() {
    // Set without notice, as this mirrors a setting and is no choice by the player.
    toggleBGM->setOnWithoutNotice(AudioBGM::muted());
    toggleSFX->setOnWithoutNotice(AudioSFX::muted());
}

void MuteToggles::OnBGMButtonToggled() {
    AudioBGM::SetMuted(toggleBGM->isOn());
}

void MuteToggles::OnSFXButtonToggled() {
    AudioSFX::SetMuted(toggleSFX->isOn());
}

}  // namespace quillo
