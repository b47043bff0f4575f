/*
 * Applies the stored effects setting to one audio source, on every update and again right before a
 * sound. The button click can also be found by its node name, which `onCreate` assigns.
 */
#include "core/audio/audio_sfx.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/stage.h"
#include "platform/preferences.h"

namespace quillo {

namespace {
constexpr const char* kEffectsOnKey = "AudioSFX";
constexpr const char* kClickNodeName = "Button Clicked SFX";
}  // namespace

bool AudioSFX::muted() {
    // Nothing stored counts as 1, so effects start switched on.
    return platform::prefs().getInt(kEffectsOnKey, 1) != 1;
}

void AudioSFX::SetMuted(bool value) {
    platform::prefs().setInt(kEffectsOnKey, value ? 0 : 1);
}

AudioSFX* AudioSFX::Find(SFX::Type type) {
    // Only the click can be looked up this way; any other type gives null, so callers must check
    // the result.
    const engine::Node* click = type == SFX::Type::BUTTON_CLICKED ? engine::stage().findNode(kClickNodeName) : nullptr;
    return click ? click->get<AudioSFX>() : nullptr;
}

void AudioSFX::describe(engine::Fields& fields) {
    SFX::describeType(fields, type);
}

void AudioSFX::onCreate() {
    audioSource = node().get<engine::AudioSource>();
    // `Find` searches for exactly this name, so the node is renamed whatever the template called
    // it.
    if (type == SFX::Type::BUTTON_CLICKED) node().name = kClickNodeName;
    onUpdate();
}

void AudioSFX::onUpdate() {
    if (audioSource) audioSource->setMuted(muted());
}

void AudioSFX::PlaySound() {
    onUpdate();  // the tap that asks for the click may have just switched effects on or off
    if (audioSource) audioSource->playOneShot();
}

}  // namespace quillo
