/*
 * Collects the audio sources of named child nodes by effect type, and plays them through a static
 * call. `onCreate` must run before `Play` can have any effect.
 */
#include "core/audio/audio_manager.h"

#include "core/audio/audio_sfx.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace quillo {

namespace {

constexpr std::pair<const char*, SFX::Type> kChildren[] = {
    {"Popup In SFX", SFX::Type::POPUP_IN},       {"Popup Out SFX", SFX::Type::POPUP_OUT},
    {"Reward SFX", SFX::Type::REWARD},           {"SFX 5 Moves Left!", SFX::Type::FiveMoveLeft},
    {"RoomComplete SFX", SFX::Type::ROOMFINISH},
};

}  // namespace

void AudioManager::onCreate() {
    // The static handle lets callers play effects without a reference to this component; the one
    // created last takes over.
    instance = this;
    for (const auto& [name, type] : kChildren) {
        const engine::Node* child = node().find(name);
        if (!child) return;
        sfxMap[type] = child->get<engine::AudioSource>();
    }
}

void AudioManager::Play(SFX::Type type) {
    if (!instance || AudioSFX::muted()) return;
    const auto entry = instance->sfxMap.find(type);
    // A child without an audio source leaves an empty handle in the map, so finding the entry
    // isn't enough.
    if (entry != instance->sfxMap.end() && entry->second) entry->second->play();
}

}  // namespace quillo
