#include "bake/loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Bake {
namespace {

constexpr float BlockSeconds = 0.1f;
constexpr double GateRatio = 0.1;  ///< Blocks with less than this share of the mean power are pauses.
constexpr float BassCutHertz = 70;
constexpr float TrebleHertz = 2000;
constexpr float TrebleLift = 0.6f;
constexpr float WeightingOffset = -0.9f;  ///< Cancels the weighting's gain at 1 kHz.

constexpr float Ceiling = 0.75f;  ///< Leaves room for the overshoot of Vorbis and of resampling.
constexpr float AttackSeconds = 0.004f;
constexpr float ReleaseSeconds = 0.04f;
constexpr float Tolerance = 0.2f;
constexpr int MaxPasses = 6;

class HighPass {
public:
    HighPass(float hertz, int rate) : _follow(1 - std::exp(-2 * std::numbers::pi * hertz / rate)) {}

    double operator()(double sample) {
        const double high = sample - _low;
        _low += _follow * high;
        return high * (1 - _follow / 2);
    }

private:
    double _follow;
    double _low = 0;
};

std::vector<double> BlockPowers(const Sound& sound) {
    const size_t block = sound.FramesIn(BlockSeconds);
    std::vector<double> powers((sound.Frames() + block - 1) / block);
    for (int channel = 0; channel < sound.Channels; ++channel) {
        HighPass bassCut(BassCutHertz, sound.Rate), treble(TrebleHertz, sound.Rate);
        for (size_t frame = 0; frame < sound.Frames(); ++frame) {
            double sample = bassCut(sound.Samples[frame * sound.Channels + channel]);
            sample += TrebleLift * treble(sample);
            powers[frame / block] += sample * sample / (block * sound.Channels);
        }
    }
    return powers;
}

double MeanAbove(const std::vector<double>& powers, double gate) {
    double sum = 0;
    int count = 0;
    for (double power : powers) {
        if (power <= gate) continue;
        sum += power;
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

/// Lets the gain recover no faster than `step` a frame. Goes round twice, so that it is continuous across a loop's
/// seam.
void Ease(auto begin, auto end, float step) {
    float gain = 1;
    for (int round = 0; round < 2; ++round) {
        for (auto it = begin; it != end; ++it) *it = gain = std::min(*it, gain + step);
    }
}

void Limit(Sound& sound) {
    if (sound.Peak() <= Ceiling) return;
    std::vector<float> gains(sound.Frames(), 1);
    for (size_t i = 0; i < sound.Samples.size(); ++i) {
        float& gain = gains[i / sound.Channels];
        gain = std::min(gain, Ceiling / std::max(Ceiling, std::abs(sound.Samples[i])));
    }
    Ease(gains.begin(), gains.end(), 1 / (ReleaseSeconds * sound.Rate));
    Ease(gains.rbegin(), gains.rend(), 1 / (AttackSeconds * sound.Rate));
    for (size_t i = 0; i < sound.Samples.size(); ++i) sound.Samples[i] *= gains[i / sound.Channels];
}

}  // namespace

float MeasureLoudness(const Sound& sound) {
    const auto powers = BlockPowers(sound);
    return 10 * std::log10(MeanAbove(powers, GateRatio * MeanAbove(powers, 0))) + WeightingOffset;
}

void SetLoudness(Sound& sound, float decibels) {
    // Limiting takes some loudness away, which the next pass makes up.
    for (int pass = 0; pass < MaxPasses; ++pass) {
        const float missing = decibels - MeasureLoudness(sound);
        if (!std::isfinite(missing)) throw std::runtime_error("the sound is silent");
        if (pass > 0 && std::abs(missing) < Tolerance) return;
        sound.Scale(FromDecibels(missing));
        Limit(sound);
    }
}

}  // namespace Bake
