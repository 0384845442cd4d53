#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio_mixer_group.h"

namespace Engine {

/// Reaches the parameters that a set of groups expose by name: volumes in decibels and cutoffs in hertz.
class AudioMixer : public Asset {
public:
    void Describe(Fields& fields) override;

    /// An unknown name is logged as an error and changes nothing.
    void SetFloat(std::string_view parameter, float value);
    /// An unknown name is logged as an error and reads as 0.
    float GetFloat(std::string_view parameter) const;

private:
    float* Find(std::string_view parameter) const;

    std::vector<Ref<AudioMixerGroup>> _groups;
};

}  // namespace Engine
