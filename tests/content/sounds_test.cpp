#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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

/// A peak at full scale crackles; an effect keeps more than 1 dB clear of it.
const double kCeiling = std::pow(10, -1.0 / 20);

/// How loud each role of the mix is, against boosters and fanfares.
const std::map<std::string, double> kShareOfTheTop = {{"interface", 0.25}, {"board", 0.63}, {"top", 1}};

/// The role a score takes in the mix: its line "%%mix ROLE", or the board's.
std::string roleOf(const fs::path& score) {
    std::istringstream lines(readAll(score));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("%%mix ")) return line.substr(6);
    }
    return "board";
}

/// The root mean square of the loudest 0.4 s, as a share of full scale.
double loudnessOf(const std::vector<std::int16_t>& samples) {
    const std::size_t stretch = static_cast<std::size_t>(2 * 0.4 * kRate);
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += double(samples[i]) * samples[i];
        if (i >= stretch) energy -= double(samples[i - stretch]) * samples[i - stretch];
        loudest = std::max(loudest, energy);
    }
    return std::sqrt(loudest / double(std::min(stretch, samples.size()))) / 32768;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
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
        EXPECT_LT(std::abs(peak), kCeiling * 32768) << baked;
        EXPECT_GT(std::abs(peak), 0.2 * kShareOfTheTop.at(roleOf(score)) * 32768) << baked;
        // Within 5 ms it is no more than 40 dB below its peak.
        const auto audible = std::ranges::find_if(samples, [&](auto s) { return loudness(s) > std::abs(peak) / 100; });
        EXPECT_LT(audible - samples.begin(), 2 * 0.005 * kRate) << baked;
    }
}

// A tap is answered well below the board, and soon over, so that popups that follow each other do not pile up; each
// booster and fanfare rings out over a plain match, measured as it is played rather than as the ear weighs it, so that
// a win of bells is not turned down below the board for being bright.
TEST(Sounds, TheInterfaceIsQuietAndShortAndTheBigMomentsAreOnTop) {
    std::map<std::string, std::vector<double>> loudness;
    std::map<std::string, double> top;
    for (const fs::path& score : scoresIn(kScores)) {
        const std::string role = roleOf(score);
        ASSERT_TRUE(role == "interface" || role == "board" || role == "top") << score << ": " << role;
        const std::vector<std::int16_t> samples = samplesOf(kBaked / score.filename().replace_extension(".wav"));
        loudness[role].push_back(loudnessOf(samples));
        if (role == "top") top[score.stem()] = loudness[role].back();
        if (role == "interface") EXPECT_LE(double(samples.size()) / 2 / kRate, 0.5) << score;
    }
    for (const char* role : {"interface", "board", "top"}) ASSERT_GE(loudness[role].size(), 5u) << role;
    EXPECT_LT(std::ranges::max(loudness["interface"]), median(loudness["board"]) / 2);
    const double match = loudnessOf(samplesOf(kBaked / "match-1.wav"));
    ASSERT_GT(match, 0);
    EXPECT_GT(match, median(loudness["board"]) / std::pow(10, 1.0 / 20)) << "the first match is no longer a plain one";
    for (const auto& [name, level] : top)
        EXPECT_GE(20 * std::log10(level / match), 4) << name << " is not 4 dB above a match";
    for (const char* big : {"bomb-blast", "room-complete", "you-win"})
        EXPECT_EQ(roleOf(kScores / (std::string(big) + ".abc")), "top");
    for (const char* tap : {"button-click", "popup-in", "popup-out"})
        EXPECT_EQ(roleOf(kScores / (std::string(tap) + ".abc")), "interface");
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
