#pragma once

#include "core/prelude.h"

namespace Engine {
class AudioClip;
class AudioSource;
class DataNode;
}  // namespace Engine

namespace Quorvil {

/// A sound cue. In data: a clip's path, or `{Clip: path, Volume: 0.5}`. One without a clip plays nothing.
class AudioWithVolume {
public:
    AudioWithVolume() = default;
    AudioWithVolume(AudioClip* clip, float volume);

    void Read(const DataNode& node);

    AudioClip* Clip() const { return _clip; }
    float Volume() const { return _volume; }
    /// Seconds; 0 without a clip.
    float Length() const;

    /// Gives a source this clip and volume.
    void ApplyTo(AudioSource& source) const;
    /// Plays this cue on a source from its start, in place of what that was playing.
    void PlayOn(AudioSource& source) const;

private:
    Ref<AudioClip> _clip;
    float _volume = 1;
};

}  // namespace Quorvil
