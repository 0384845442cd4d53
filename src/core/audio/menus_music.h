#pragma once

#include "core/audio/audio_with_volume.h"

namespace Quorvil {

/// Fades a menu's music. The fades are named after what the screen does meanwhile, and run in real time.
class MenusMusic : public Tracked {
public:
    ~MenusMusic() override;

    /// Borrows a source of the music channel, for as long as this lives.
    void Initialize();
    /// Starts `music` and brings it up from silence.
    void FadeOut(const AudioWithVolume& music);
    /// Brings the music down to silence.
    void FadeIn();

private:
    void FadeTo(float volume, float seconds);

    Ref<AudioSource> _source;
};

}  // namespace Quorvil
