/*
 * Parses a layer's row into a sox chain, an envelope, a gain and start times, then renders and
 * mixes it on demand. The constructor rejects bad rows while planning; MixInto renders the layer
 * once, shapes it, and adds the same samples at each start.
 */
#include "bake/layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace Bake {
namespace {

constexpr size_t Starts = 0, Length = 1, Gain = 2, Envelope = 3, Wave = 4, Effects = 5;

constexpr float Headroom = -15;  ///< Decibels, so that resonant filters do not clip inside sox.
constexpr float EdgeSeconds = 0.0015f;

// Each takes the progress through the layer, from 0 to just below 1, and returns a factor: Hit is
// 1 at the start and about 0.04 halfway.
const std::map<std::string, float (*)(float)> Envelopes = {
    {"Hit", [](float t) { return std::exp(-5 * t) * (1 - t); }},
    {"Fall", [](float t) { return (1 - t) * (1 - t); }},
    {"Rise", [](float t) { return t * t; }},
    {"Swell",
     [](float t) { return std::sin(std::numbers::pi_v<float> * t) * std::sin(std::numbers::pi_v<float> * t); }},
    {"Hold", [](float) { return 1.0f; }},
};

}  // namespace

Layer::Layer(const SourceFile& file, const YAML::Node& row) {
    // Five or six columns pass: 4 fails the second test and 7 the third.
    if (!row.IsSequence() || row.size() <= Wave || row.size() > Effects + 1) {
        file.Fail(row, "a layer is [starts, length, gain, envelope, wave] with sox effects as an optional sixth");
    }
    _starts = row[Starts].IsSequence() ? file.Read<std::vector<float>>(row[Starts])
                                       : std::vector{file.Read<float>(row[Starts])};
    const auto length = file.Read<float>(row[Length]);
    if (length <= 0 || std::ranges::any_of(_starts, [](float start) { return start < 0; })) {
        file.Fail(row, "a layer needs a length above 0 and starts of 0 or more");
    }
    _gain = file.Read<float>(row[Gain]);

    const auto envelope = Envelopes.find(row[Envelope].Scalar());
    if (envelope == Envelopes.end()) file.Fail(row, "unknown envelope '" + row[Envelope].Scalar() + "'");
    _envelope = envelope->second;

    const std::string effects = row.size() > Effects ? file.Read<std::string>(row[Effects]) : "";
    _chain = fmt::format("synth {} {} gain {} {}", length, file.Read<std::string>(row[Wave]), Headroom, effects);
}

void Layer::MixInto(Sound& mix, const std::filesystem::path& scratch) const {
    Sound sound;
    sound.Render("-n", _chain, scratch);
    const float frames = sound.Frames(), edge = sound.FramesIn(EdgeSeconds);
    for (size_t i = 0; i < sound.Samples.size(); ++i) {
        // The two ramps prevent clicks where an envelope such as Hold starts or stops at full
        // level. At 44100 Hz an edge is 66 frames, so frame 33 is halved. The sample index serves
        // as the frame index because the sound is mono.
        sound.Samples[i] *= _envelope(i / frames) * std::min({1.0f, i / edge, (frames - i) / edge});
    }
    // Must come before the division by the peak.
    if (sound.Peak() == 0) throw std::runtime_error("a layer is silent: " + _chain);
    // Scaling from the measured peak cancels Headroom and whatever the effects did to the level: a
    // gain of -6 gives a peak of about 0.5.
    sound.Scale(FromDecibels(_gain) / sound.Peak());
    for (float start : _starts) mix.Mix(sound, start);
}

}  // namespace Bake
