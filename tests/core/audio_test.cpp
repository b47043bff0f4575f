/*
 * Plays sounds in built scenes and checks which sources sound. Play is static and looks its source
 * up by sound type, while the switches AudioSFX and AudioBGM mute the effects and the music
 * separately. Scene changes take effect over frames, so a test switches or taps, runs frames() and
 * then looks at the sources or counts clips on the mixer.
 */
#include "core/audio/audio_bgm.h"
#include "core/audio/audio_manager.h"
#include "core/audio/audio_sfx.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "platform/preferences.h"
#include "support/core/core_test.h"

namespace quillo {
namespace {

using AudioTest = CoreTest;

// Neither the node nor its component is checked, so the test must have built both under this exact
// name.
engine::AudioSource& source(std::string_view name) {
    return *engine::stage().findNode(name)->get<engine::AudioSource>();
}

TEST_F(AudioTest, EachSwitchSilencesItsOwnSources) {
    AudioManager::Play(SFX::Type::REWARD);  // no manager yet
    build(R"({"extends": "prefab/scene-audio"})");
    AudioManager::Play(SFX::Type::POPUP_IN);
    EXPECT_TRUE(source("Popup In SFX").isPlaying());
    EXPECT_FALSE(source("Reward SFX").isPlaying());

    AudioSFX::SetMuted(true);
    // The pref holds 0 for muted, and the default of 1 would show if nothing had been stored.
    EXPECT_EQ(platform::prefs().getInt("AudioSFX", 1), 0);
    AudioManager::Play(SFX::Type::REWARD);
    frames();
    EXPECT_FALSE(source("Reward SFX").isPlaying());
    EXPECT_TRUE(source("Popup In SFX").muted());
    EXPECT_FALSE(source("Music").muted());

    AudioBGM::SetMuted(true);
    frames();
    EXPECT_TRUE(source("Music").muted());
}

TEST_F(AudioTest, AMissingChildUnmapsTheLaterOnes) {
    build(R"({"AudioManager": {}, "children": [
        {"name": "Popup In SFX"},
        {"name": "Popup Out SFX", "AudioSource": {"clip": "audio/popup-out"}},
        {"name": "RoomComplete SFX", "AudioSource": {"clip": "audio/room-complete"}}]})");
    // The first of these has a node without an AudioSource; playing it must do no harm and must
    // not stop the next one from sounding.
    for (const auto type : {SFX::Type::POPUP_IN, SFX::Type::POPUP_OUT, SFX::Type::ROOMFINISH}) AudioManager::Play(type);
    EXPECT_TRUE(source("Popup Out SFX").isPlaying());
    EXPECT_FALSE(source("RoomComplete SFX").isPlaying());
}

TEST_F(AudioTest, OnlyAButtonThatAsksForTheClickMakesIt) {
    struct Case {
        const char* widget;
        int clicks;
    };
    const Case cases[] = {
        {R"({"extends": "ui/round-button"})", 1},
        {R"({"extends": "ui/round-button", "SFX": {"type": "POPUP_IN"}})", 0},
        {R"({"extends": "ui/mute-toggle"})", 0},
    };
    build(R"({"extends": "prefab/scene-audio"})");
    engine::Node& canvas = build(R"({"Canvas": {}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        engine::Node& widget = build(c.widget, &canvas);
        frames();
        int clicks = 0;
        // The handler refers to the local count, so the widget passed as owner is destroyed before
        // this round ends. Subscribing after the first frames leaves sounds made at start-up
        // uncounted.
        engine::mixer().sounded.subscribe(widget, [&](const engine::AudioClip& clip) {
            if (clip.path == "audio/button-click") ++clicks;
        });
        tap(widget.worldPosition());
        frames();
        EXPECT_EQ(clicks, c.clicks);
        widget.destroy();
        frames();
    }
}

}  // namespace
}  // namespace quillo
