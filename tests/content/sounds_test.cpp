#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quillo {
namespace {

namespace fs = std::filesystem;

const fs::path kScores = QUILLO_SOURCE "/assets/audio";
const fs::path kBaked = QUILLO_SOURCE "/build/resources/audio";
constexpr double kRate = 44100;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
    return value;
}

/// The samples of a 16-bit .wav file, left and right by turns.
std::vector<std::int16_t> samplesOf(const fs::path& path) {
    const std::string wav = readAll(path);
    const std::size_t format = wav.find("fmt ");
    const std::size_t data = wav.find("data");
    if (!wav.starts_with("RIFF") || format == std::string::npos || data == std::string::npos) return {};
    EXPECT_EQ(littleEndian(wav, format + 10, 2), 2u) << path;
    EXPECT_EQ(littleEndian(wav, format + 12, 4), kRate) << path;
    EXPECT_EQ(littleEndian(wav, format + 22, 2), 16u) << path;
    std::vector<std::int16_t> samples(std::min<std::size_t>(littleEndian(wav, data + 4, 4), wav.size() - data - 8) / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(littleEndian(wav, data + 8 + 2 * i, 2));
    return samples;
}

std::vector<fs::path> scoresIn(const fs::path& folder) {
    std::vector<fs::path> scores;
    for (const auto& file : fs::directory_iterator(folder))
        if (file.path().extension() == ".abc") scores.push_back(file.path());
    std::ranges::sort(scores);
    return scores;
}

// An effect is heard the moment it is played, and is loud without reaching full scale, where it would crackle.
TEST(Sounds, EveryEffectStartsAtOnceAndNeverClips) {
    const std::vector<fs::path> scores = scoresIn(kScores);
    ASSERT_GT(scores.size(), 40u);
    for (const fs::path& score : scores) {
        const fs::path baked = kBaked / score.filename().replace_extension(".wav");
        const std::vector<std::int16_t> samples = samplesOf(baked);
        ASSERT_GT(samples.size(), 2 * 0.05 * kRate) << baked << " is missing or too short";
        const auto loudness = [](std::int16_t sample) { return std::abs(int(sample)); };
        const int peak = std::ranges::max(samples, {}, loudness);
        EXPECT_LT(std::abs(peak), 0.9 * 32768) << baked;
        EXPECT_GT(std::abs(peak), 0.2 * 32768) << baked;
        // Within 5 ms it is no more than 40 dB below its peak.
        const auto audible = std::ranges::find_if(samples, [&](auto s) { return loudness(s) > std::abs(peak) / 100; });
        EXPECT_LT(audible - samples.begin(), 2 * 0.005 * kRate) << baked;
    }
}

// Matches climb a ladder of nine rungs or more, one sound to a rung.
TEST(Sounds, TheMatchLadderHasNineRungs) {
    for (int rung = 1; rung <= 9; ++rung) {
        const std::string name = "match-" + std::to_string(rung);
        EXPECT_TRUE(fs::exists(kScores / (name + ".abc"))) << name;
        EXPECT_TRUE(fs::exists(kBaked / (name + ".wav"))) << name;
    }
}

// The room and the level each play a loop of a minute or more. The last Ogg page counts the frames.
TEST(Sounds, EachLoopLastsAMinuteOrMore) {
    for (const char* loop : {"room", "level"}) {
        const std::string ogg = readAll(kBaked / "music" / (std::string(loop) + ".ogg"));
        const std::size_t lastPage = ogg.rfind("OggS");
        ASSERT_NE(lastPage, std::string::npos) << loop;
        const double seconds = littleEndian(ogg, lastPage + 6, 4) / kRate;
        EXPECT_GE(seconds, 60) << loop;
    }
}

}  // namespace
}  // namespace quillo
