#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/base/ref.h"

namespace Engine {

/// A node of the mixer's tree. A sound takes on the volume and low-pass of its group and of every group above that.
class AudioMixerGroup : public Asset {
public:
    static constexpr float OpenCutoff = 22000;  ///< Hertz at which the low-pass lets everything through.

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// Linear factor, with the groups above.
    float Gain() const;
    /// Hertz: the lowest of this group and those above.
    float Cutoff() const;

private:
    friend class AudioMixer;

    /// Nothing if this group exposes no parameter of that name.
    float* FindParameter(std::string_view name);

    Ref<AudioMixerGroup> _parent;
    float _volume = 0;  ///< Decibels.
    float _cutoff = OpenCutoff;
    std::string _volumeParameter;
    std::string _cutoffParameter;
};

}  // namespace Engine
