#pragma once

#include "core/prelude.h"
#include "engine/assets/asset.h"
#include "engine/audio/audio_mixer.h"

namespace Quorvil {

/// Something that is done to the mix for a while.
class BaseEffect : public Asset {
public:
    void Setup(AudioMixer* mixer) { Mixer = mixer; }

    virtual void Start() = 0;
    virtual void End() = 0;
    virtual void Update() = 0;

    Ref<AudioMixer> Mixer;
};

}  // namespace Quorvil
