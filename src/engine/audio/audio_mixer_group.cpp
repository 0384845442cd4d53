/*
 * Computes a group's volume and low-pass by walking up its parents at each call, so a parameter
 * changed anywhere above acts on the next call. Gains multiply, while the lowest cutoff wins.
 */
#include "engine/audio/audio_mixer_group.h"

#include "engine/assets/fields.h"

namespace Engine {
namespace {

/// Decibels. The lowest, and anything below it, is silence.
constexpr float LowestVolume = -80;
constexpr float HighestVolume = 20;
constexpr float LowestCutoff = 10;

float ToGain(float decibels) {
    // Every 20 decibels are a factor of 10: 0 gives 1, -20 gives 0.1, and 20 or more gives 10.
    return decibels > LowestVolume ? std::pow(10.0f, std::min(decibels, HighestVolume) / 20) : 0;
}

}  // namespace

REGISTER_TYPE(AudioMixerGroup);

void AudioMixerGroup::Describe(Fields& fields) {
    fields.Optional("Parent", _parent);
    fields.Optional("Volume", _volume).Range(LowestVolume, HighestVolume);
    fields.Optional("Cutoff", _cutoff).Range(LowestCutoff, OpenCutoff);
    fields.Optional("VolumeParameter", _volumeParameter);
    fields.Optional("CutoffParameter", _cutoffParameter);
}

void AudioMixerGroup::OnLoaded() {
    // `Gain` and `Cutoff` recurse through the parents and would never return if this group were
    // among them.
    for (const AudioMixerGroup* above = _parent; above; above = above->_parent) {
        if (above == this) throw std::runtime_error("a mixer group cannot be its own ancestor");
    }
}

float AudioMixerGroup::Gain() const {
    return ToGain(_volume) * (_parent ? _parent->Gain() : 1);
}

float AudioMixerGroup::Cutoff() const {
    // Limited again here because the mixer writes parameters without a range check: -5 is used as
    // 10.
    return std::max(LowestCutoff, std::min(_cutoff, _parent ? _parent->Cutoff() : OpenCutoff));
}

float* AudioMixerGroup::FindParameter(std::string_view name) {
    // Parameters that are not exposed have empty names, which an empty request would otherwise
    // match.
    if (name.empty()) return nullptr;
    if (name == _volumeParameter) return &_volume;
    return name == _cutoffParameter ? &_cutoff : nullptr;
}

}  // namespace Engine
