#pragma once

#include "core/audio/audio_with_volume.h"

namespace Quorvil {

/// The looping music of a menu scene, on a source borrowed from the music channel.
class ScreenMusic {
public:
    void FadeIn(const Tracked* owner, const AudioWithVolume& cue);
    /// Goes on after the scene has ended, and then gives the source back. Does nothing the second time.
    void FadeOut();

private:
    Ref<AudioSource> _source;
    RoutineHandle _fadeIn;
};

}  // namespace Quorvil
