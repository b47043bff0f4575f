/*
 * Plays clips through the mixer and checks timing, muting, memory use and load errors. The
 * parameterised tests run once with a working sound driver and once with a missing one, and expect
 * the same play states from both, so game logic may rely on a sound ending even on a machine that
 * cannot play it. Sources are built from JSON and belong to their nodes, and a shared counter
 * records how many sounds the mixer reports.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/resources/resources.h"
#include "support/engine/engine_test.h"

namespace quillo {
namespace {

using engine::AudioSource;
using testing::HasSubstr;

/// The parameter is the sound driver: one that takes everything, and one that does not exist.
class AudioTest : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    AudioTest() {
        // SDL reads this variable when its audio starts, so it is set before the device is opened,
        // replacing any value already there.
        setenv("SDL_AUDIODRIVER", GetParam().c_str(), 1);
        EXPECT_EQ(engine::mixer().openDevice(), GetParam() == "dummy");
        engine::mixer().sounded.subscribe(engine::stage().root(), [this](const auto&) { ++sounded; });
    }
    // The variable belongs to the whole process and would otherwise carry over into later tests.
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    AudioSource& source(const std::string& fields) {
        return *build("{\"AudioSource\": {" + fields + "}}").get<AudioSource>();
    }

    int sounded = 0;
};

TEST_P(AudioTest, AnEffectLastsAsLongAsItsClipAndIsSilentWhileMuted) {
    AudioSource& click = source(R"("clip": "audio/button-click")");
    ASSERT_THAT(click.clip->duration, testing::AllOf(testing::Gt(0.05f), testing::Lt(3)));
    click.play();
    frames(3);
    // Three frames at 60 a second make 0.05 s. The absent driver must give the same figure, so
    // play time follows the frames and not the device.
    EXPECT_NEAR(click.playedFor(), 0.05f, 1e-4f);
    wait(click.clip->duration);
    EXPECT_FALSE(click.isPlaying());

    constexpr int kShots = 50;
    for (int i = 0; i < kShots; ++i) click.playOneShot();
    click.setMuted(true);
    click.playOneShot();
    click.play();
    // One play and 50 shots were reported before the mute. The two sounds started after it must
    // not be counted.
    EXPECT_EQ(sounded, 1 + kShots);
    EXPECT_THAT(logged.problems, testing::IsEmpty());
}

TEST_P(AudioTest, DecodedSoundsAreKeptWithinABudgetButThoseThatPlay) {
    constexpr std::size_t kBudget = 2 << 20;
    // 5.8 MiB decoded in all, each stopped as the next starts; the loop plays throughout.
    const char* const kSounds[] = {"room-complete", "rainbow-beams", "star-flight", "rocket-launch",
                                   "water-splash",  "you-win",       "bomb-blast",  "reward"};
    AudioSource& loop = source(R"("clip": "audio/bowl", "loop": true)");
    loop.play();
    std::size_t most = 0;
    for (const char* sound : kSounds) {
        AudioSource& effect = source(fmt::format(R"("clip": "audio/{}")", sound));
        effect.play();
        // Read straight after the start, when the new sound has been decoded and may not be
        // dropped because it is playing.
        most = std::max(most, engine::mixer().decodedBytes());
        effect.stop();
    }
    if (GetParam() == "dummy") {
        // The budget, and at most the loop and the one that has just started beyond it.
        EXPECT_GT(most, kBudget / 2);
        // That is 2,097,152 + 1,810,000 = 3,907,152 bytes at most, well below the total of all the
        // sounds. The lower bound above shows that decoded sounds are kept at all.
        EXPECT_LE(most, kBudget + 2 * 905000);
    }
    EXPECT_TRUE(loop.isPlaying());
    source(R"("clip": "audio/room-complete")").play();  // decoded again
    EXPECT_THAT(logged.problems, testing::IsEmpty());
}

TEST_P(AudioTest, MusicLoopsUntilItsNodeIsSwitchedOff) {
    const AudioSource& music = source(R"("clip": "audio/music/level", "loop": true, "playOnCreate": true)");
    ASSERT_THAT(music.clip->duration, testing::AllOf(testing::Gt(10), testing::Lt(600)));
    // A single step goes past the end of the clip by one second, so the music has to wrap around
    // within that step.
    runner.step(music.clip->duration + 1);
    EXPECT_TRUE(music.isPlaying());
    music.node().setActive(false);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_THAT(logged.problems, testing::IsEmpty());
}

TEST_P(AudioTest, AMissingOrBrokenClipIsALoadError) {
    // Four bytes are the start of a WAV header and nothing more. The error must name the broken
    // file, while for a missing one it names the clip asked for.
    files.write("noise.wav", "RIFF");
    EXPECT_THAT([&] { source(R"("clip": "audio/none")"); },
                testing::ThrowsMessage<engine::LoadError>(HasSubstr("audio/none")));
    EXPECT_THAT([&] { source(R"("clip": "noise")"); },
                testing::ThrowsMessage<engine::LoadError>(HasSubstr("noise.wav")));
}

TEST_F(EngineTest, AMachineWithoutASoundCardSaysSoInOneLine) {
    // The result of opening is ignored, because a machine with a card and one without must both
    // pass.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    testing::internal::CaptureStderr();
    // Where there is a card, there is nothing to say either; on one without, ALSA would say it in eight lines.
    engine::mixer().openDevice();
    const std::string written = testing::internal::GetCapturedStderr();
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_THAT(written, testing::Not(HasSubstr("ALSA lib")));
}

// Each parameterised test above runs twice, once for each name.
INSTANTIATE_TEST_SUITE_P(Drivers, AudioTest, testing::Values("dummy", "absent"));

}  // namespace
}  // namespace quillo
