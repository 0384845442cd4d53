/*
 * Finishes sounds in place: FinishTail trims and fades the end of one that plays once, CloseLoop
 * blends a loop's end into its start, and WidenLoop makes a mono loop stereo. CloseLoop counts
 * frames as samples, so it needs mono and belongs before WidenLoop.
 */
#include "bake/editing.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Bake {
namespace {

constexpr float InaudibleDecibels = -54;  ///< Relative to the peak.
constexpr float FadeSeconds = 0.02f;
constexpr float SilenceSeconds = 0.06f;
constexpr double LeastLikeness = -0.5;  ///< Ends that cancel out further are not made up for.

/// The correlation of a sound's first and last samples: 1 for a tone in phase, 0 for noise.
double Likeness(const std::vector<float>& samples, size_t count) {
    double both = 0, first = 0, last = 0;
    for (size_t i = 0; i < count; ++i) {
        const double head = samples[i], tail = samples[samples.size() - count + i];
        both += head * tail;
        first += head * head;
        last += tail * tail;
    }
    // Silence at either end would divide by zero, so it counts as no likeness.
    return first * last > 0 ? both / std::sqrt(first * last) : 0;
}

}  // namespace

void FinishTail(Sound& sound) {
    const float threshold = sound.Peak() * FromDecibels(InaudibleDecibels);
    auto& samples = sound.Samples;
    while (!samples.empty() && std::abs(samples.back()) <= threshold) samples.pop_back();
    // The trimming goes by samples and can stop inside a frame; this restores whole frames.
    samples.resize(sound.Frames() * sound.Channels);

    const size_t fade = std::min(samples.size() / 2, sound.FramesIn(FadeSeconds) * sound.Channels);
    // Runs backwards from the last sample, which becomes 0. A fade of 4 scales by 0, 0.25, 0.5 and
    // 0.75.
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
    samples.resize(samples.size() + sound.FramesIn(SilenceSeconds) * sound.Channels);
}

void CloseLoop(Sound& sound, float overlapSeconds) {
    auto& samples = sound.Samples;
    const size_t overlap = sound.FramesIn(overlapSeconds);
    // Otherwise the head being written and the tail being read would run into each other.
    if (2 * overlap > samples.size()) throw std::runtime_error("a loop must be at least twice as long as its overlap");

    const size_t length = samples.size() - overlap;
    const double likeness = std::max(Likeness(samples, overlap), LeastLikeness);
    for (size_t i = 0; i < overlap; ++i) {
        const double in = static_cast<double>(i) / overlap, out = 1 - in;
        // The power of the mix relative to its parts. Halfway, a likeness of 1 gives 1 and no
        // gain, 0 gives 0.5 and a gain of 1.41, and the limit of -0.5 gives 0.25 and a gain of 2.
        const double power = in * in + out * out + 2 * likeness * in * out;
        // At i = 0 this is purely samples[length], the one that followed the new last sample, so
        // the wrap runs on without a jump.
        samples[i] = (in * samples[i] + out * samples[length + i]) / std::sqrt(power);
    }
    samples.resize(length);
}

void WidenLoop(Sound& sound) {
    const std::vector<float> mono = std::exchange(sound.Samples, {});
    for (size_t i = 0; i < mono.size(); ++i) {
        sound.Samples.push_back(mono[i]);
        // The right channel is the same loop half its length later, wrapping round: a b c d
        // becomes the pairs ac, bd, ca, db.
        sound.Samples.push_back(mono[(i + mono.size() / 2) % mono.size()]);
    }
    sound.Channels = 2;
}

}  // namespace Bake
