#include "bake/score.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>
#include <sstream>
#include <string_view>
#include <vector>

#include "bake/midi.h"

namespace quillo::bake {
namespace {

/// Left and right by turns.
using Samples = std::vector<float>;

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr double kTailSeconds = 4;
constexpr float kSilentPeak = 1e-4f;
constexpr float kMaxPeak = 0.85f;
/// How far an effect's sharpest strokes may be held down to let the rest reach its loudness, and how the hold comes
/// and goes: it starts just before the stroke, so that no wave is cut, and lets go as a struck note fades.
constexpr float kMostHeldDown = 0.5f;
constexpr double kHoldAheadSeconds = 0.0015;
constexpr double kLetGoSeconds = 0.05;
/// Root mean square of the loudest stretch, as the ear weighs it (see `weighted`). An effect's stretch is as long as
/// the ear takes to judge a short sound, so a click that is soon over is not made as loud as a held chord.
constexpr float kEffectLoudness = 0.13f;

/// An effect's place in the mix, which its score names in a line `%%mix ROLE`. The interface answers a tap, well below
/// the board and over soon, so that popups that follow each other do not pile up; boosters and fanfares are on top.
struct Mix {
    std::string_view role;
    float loudness;
    double longestSeconds;  ///< 0 for as long as it rings
    /// The least root mean square of the loudest stretch as it is played, unweighted; 0 for none.
    float leastPlainLoudness = 0;
};
constexpr float kBoardLoudness = kEffectLoudness * 0.63f;  // 4 dB below the top
/// The weighing turns a bright sound down: a fanfare of bells that the ear finds 4 dB over the board may play hardly
/// louder than a match. So a big moment is also brought 5 dB over the board as it is played, which on bright scores
/// costs some of the weighted balance but keeps the win and the boosters clearly over the board's marimba.
constexpr float kTopLeastPlainLoudness = kBoardLoudness * 1.78f;
constexpr Mix kMixes[] = {
    {"interface", kEffectLoudness * 0.25f, 0.45},  // 12 dB below the top
    {"board", kBoardLoudness, 0},
    {"top", kEffectLoudness, 0, kTopLeastPlainLoudness},
};
constexpr std::string_view kMixDirective = "%%mix";
constexpr std::string_view kDefaultRole = "board";
constexpr float kMusicLoudness = 0.12f;
constexpr double kEffectStretchSeconds = 0.4;
constexpr double kMusicStretchSeconds = 2;
/// An effect starts and ends where it crosses this share of its peak.
constexpr float kAudibleShare = 0.004f;
constexpr double kFadeSeconds = 0.03;

std::size_t samplesIn(double seconds) {
    return std::lround(seconds * kRate) * kChannels;
}

/// Returns what the program printed.
std::string run(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    g_autofree char* out = nullptr;
    g_autofree char* errors = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &errors, &status,
                      &error)) {
        fail("{}", error->message);
    }
    if (status != 0) fail("{} failed: {}{}", arguments.front(), out, errors);
    return out;
}

std::string toMidi(const std::string& abc, const ScratchFolder& scratch) {
    writeFile(scratch / "score.abc", abc);
    // abc2midi reports success whatever it finds.
    std::istringstream report(run({"abc2midi", scratch / "score.abc", "-o", scratch / "score.mid"}));
    for (std::string line; std::getline(report, line);) {
        if (line.starts_with("Error")) fail("{}", line);
    }
    if (!fs::exists(scratch / "score.mid")) fail("no tune; a score needs an X: line and a K: line");
    return readFile(scratch / "score.mid");
}

Samples play(const std::string& midi, const ScratchFolder& scratch) {
    if (!fs::exists(kSoundFont)) fail("{} is missing; install fluid-soundfont-gm", kSoundFont);
    writeFile(scratch / "padded.mid", midi);
    run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-r",
         std::to_string(kRate), "-T", "raw", "-O", "float", "-F", scratch / "played.raw", kSoundFont,
         scratch / "padded.mid"});
    const std::string raw = readFile(scratch / "played.raw");
    Samples samples(raw.size() / sizeof(float));
    std::memcpy(samples.data(), raw.data(), samples.size() * sizeof(float));
    return samples;
}

float peakOf(const Samples& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.f,
                           [](float peak, float s) { return std::max(peak, std::abs(s)); });
}

void trimSilence(Samples& samples) {
    const auto audible = [floor = peakOf(samples) * kAudibleShare](float sample) { return std::abs(sample) > floor; };
    const auto first = std::ranges::find_if(samples, audible) - samples.begin();
    const auto last = samples.rend() - std::find_if(samples.rbegin(), samples.rend(), audible);
    samples.resize(last - last % kChannels);
    samples.erase(samples.begin(), samples.begin() + (first - first % kChannels));

    const std::size_t fade = std::min(samplesIn(kFadeSeconds), samples.size() / 2);
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / float(fade);
}

/// The mix that a score asks for, or the board's.
const Mix& mixOf(const std::string& abc) {
    std::istringstream lines(abc);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (!line.starts_with(kMixDirective)) continue;
        std::istringstream words(line.substr(kMixDirective.size()));
        std::string role;
        words >> role;
        for (const Mix& mix : kMixes) {
            if (mix.role == role) return mix;
        }
        fail("line {}: \"{}\" is not a mix; a score's mix is interface, board or top", number, role);
    }
    return *std::ranges::find(kMixes, kDefaultRole, &Mix::role);
}

/// Cuts an effect that rings on too long, fading it out over its last tenth of a second.
void shortenTo(Samples& samples, double seconds) {
    constexpr double kFadeOutSeconds = 0.1;
    if (seconds == 0 || samples.size() <= samplesIn(seconds)) return;
    samples.resize(samplesIn(seconds));
    const std::size_t fade = std::min(samplesIn(kFadeOutSeconds), samples.size()) / kChannels;
    const std::size_t frames = samples.size() / kChannels;
    for (std::size_t i = 0; i < fade; ++i) {
        const float share = float(i) / float(fade);
        for (int channel = 0; channel < kChannels; ++channel) samples[(frames - 1 - i) * kChannels + channel] *= share;
    }
}

/// What rings on after the end is heard over the start, as it would be if the score were played again.
void foldIntoLoop(Samples& samples, std::size_t length) {
    if (length == 0) fail("too short for a loop");
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

/// A filter of the second order, with its coefficients divided by a0.
class Biquad {
public:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

    double operator()(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// Treble up 4 dB from 1.5 kHz.
Biquad presence() {
    const double gain = std::pow(10, 4.0 / 40);
    const double w = 2 * std::numbers::pi * 1500 / kRate;
    const double c = std::cos(w);
    const double alpha = std::sin(w) / std::numbers::sqrt2;
    const double root = 2 * std::sqrt(gain) * alpha;
    return {gain * ((gain + 1) + (gain - 1) * c + root), -2 * gain * ((gain - 1) + (gain + 1) * c),
            gain * ((gain + 1) + (gain - 1) * c - root), (gain + 1) - (gain - 1) * c + root,
            2 * ((gain - 1) - (gain + 1) * c),           (gain + 1) - (gain - 1) * c - root};
}

/// Nothing below 38 Hz, which is felt more than heard.
Biquad rumble() {
    const double w = 2 * std::numbers::pi * 38 / kRate;
    const double c = std::cos(w);
    const double alpha = std::sin(w);
    return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

/// The samples as loud as the ear finds them: it hears a marimba's high notes as louder than a drum's low ones of the
/// same strength.
Samples weighted(const Samples& samples) {
    Samples out(samples.size());
    for (int channel = 0; channel < kChannels; ++channel) {
        Biquad treble = presence();
        Biquad bass = rumble();
        for (std::size_t i = channel; i < samples.size(); i += kChannels)
            out[i] = static_cast<float>(bass(treble(samples[i])));
    }
    return out;
}

/// Turns down the moments that would rise above `kMaxPeak`, gently enough that no click is heard.
void holdDownPeaks(Samples& samples) {
    const std::size_t frames = samples.size() / kChannels;
    if (frames == 0) return;
    const std::size_t ahead = std::max<std::size_t>(1, samplesIn(kHoldAheadSeconds) / kChannels);
    // The most each frame may be played at.
    std::vector<float> allowed(frames, 1.f);
    for (std::size_t i = 0; i < samples.size(); ++i)
        allowed[i / kChannels] = std::min(allowed[i / kChannels], kMaxPeak / std::max(std::abs(samples[i]), kMaxPeak));
    // Each frame takes the least of the frames just ahead of it, and the mean of that over the frames just behind. So
    // the gain slides down before a stroke, and is never more than a frame allows. Before the start, it is as at the
    // start, since an effect's first stroke comes at once.
    std::vector<float> least(frames);
    for (std::size_t i = 0; i < frames; ++i)
        least[i] = *std::min_element(allowed.begin() + i, allowed.begin() + std::min(frames, i + ahead));
    const float letGo = 1 - std::exp(-1 / float(kLetGoSeconds * kRate));
    double sum = double(least.front()) * double(ahead);
    float gain = 1;
    for (std::size_t i = 0; i < frames; ++i) {
        sum += least[i] - least[i >= ahead ? i - ahead : 0];
        const float slid = float(std::min(1.0, sum / double(ahead)));
        gain = std::min(slid, gain + (1 - gain) * letGo);
        for (int channel = 0; channel < kChannels; ++channel) samples[i * kChannels + channel] *= gain;
    }
}

/// The root mean square of the loudest stretch of `samples`.
float loudestOf(const Samples& samples, std::size_t stretch) {
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= stretch) energy -= samples[i - stretch] * samples[i - stretch];
        loudest = std::max(loudest, energy);
    }
    return float(std::sqrt(loudest / double(stretch)));
}

/// Brings the loudest stretch to `loudness` as the ear weighs it, and to at least `leastPlainLoudness` as it is
/// played. An effect may have its peaks held down (by at most `kMostHeldDown`) to get there; music is only scaled.
void level(Samples& samples, float loudness, double stretchSeconds, float mostHeldDown = 1,
           float leastPlainLoudness = 0) {
    const std::size_t stretch = samplesIn(stretchSeconds);
    const float heard = loudness / loudestOf(weighted(samples), stretch);
    const float plain = leastPlainLoudness / loudestOf(samples, stretch);
    const float gain = std::min(std::max(heard, plain), kMaxPeak / peakOf(samples) / mostHeldDown);
    for (float& sample : samples) sample *= gain;
    if (mostHeldDown < 1) holdDownPeaks(samples);
}

std::string encode(const Samples& samples, ScoreKind kind, const ScratchFolder& scratch) {
    writeFile(scratch / "sound.f32", {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    const bool isMusic = kind == ScoreKind::Music;
    const fs::path out = scratch / (isMusic ? "sound.ogg" : "sound.wav");
    run({"sox", "-R", "-D", "-r", std::to_string(kRate), "-c", std::to_string(kChannels), scratch / "sound.f32",
         isMusic ? "-C4" : "-b16", out});
    return readFile(out);
}

}  // namespace

std::string bakeScore(const Source& score, ScoreKind kind) try {
    const Mix& mix = mixOf(score.text);
    const ScratchFolder scratch;
    const PaddedMidi midi = padMidi(toMidi(score.text, scratch), kTailSeconds);
    Samples samples = play(midi.bytes, scratch);
    if (peakOf(samples) < kSilentPeak) fail("the score is silent");
    if (kind == ScoreKind::Music) {
        foldIntoLoop(samples, samplesIn(midi.scoreSeconds));
        level(samples, kMusicLoudness, kMusicStretchSeconds);
    } else {
        trimSilence(samples);
        shortenTo(samples, mix.longestSeconds);
        level(samples, mix.loudness, kEffectStretchSeconds, kMostHeldDown, mix.leastPlainLoudness);
    }
    return encode(samples, kind, scratch);
} catch (const std::exception& error) {
    fail("{}: {}", score.path.string(), error.what());
}

}  // namespace quillo::bake
