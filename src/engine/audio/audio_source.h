#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioSystem;

/// Plays a clip from its object's place. Playing state and time follow the real-time clock, whatever the time scale and
/// with or without an output. Disabling it, or deactivating its object, stops it.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    /// From the start. Does nothing without a clip, or while disabled.
    void Play();
    /// Also ends the one-shots, and rewinds.
    void Stop();
    void Pause();
    /// Goes on after `Pause`; does nothing otherwise.
    void Resume();
    /// Plays `clip` once, over whatever else is playing here, at `Volume` times `volumeScale`. It has no part in the
    /// source's playing state or time, and is not paused.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);
    /// Stops, and puts the clip and every setting back as on a new source.
    void ResetToDefaults();

    /// False while paused, and once a clip that does not loop has run out.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 once it has stopped or run out.
    float PlaybackTime() const;

    AudioClip* Clip() const { return _clip; }
    /// A different clip stops the one that is playing.
    void SetClip(AudioClip* clip);
    float Pitch() const { return _pitch; }
    /// A factor on speed and tone alike.
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    Ref<AudioMixerGroup> Group;
    float Volume = 1;                        ///< Linear, 0 to 1.
    float SpatialBlend = 0;                  ///< 0 is 2D, 1 is 3D.
    float MinDistance = DefaultMinDistance;  ///< Metres within which a 3D sound is at full volume.
    float MaxDistance = DefaultMaxDistance;  ///< Metres at which it has faded, linearly, to silence.
    bool PlayOnAwake = false;                ///< Plays each time it is enabled.

private:
    static constexpr float DefaultMinDistance = 1;
    static constexpr float DefaultMaxDistance = 25;

    enum class State { Stopped, Playing, Paused };

    /// One run through a clip. Its time is worked out on demand, so a sound costs nothing while nobody listens.
    struct Playback {
        Ref<const AudioClip> Clip;
        double Anchor = 0;   ///< Real time.
        float Position = 0;  ///< Seconds into the clip at `Anchor`.
        float VolumeScale = 1;
        VoiceId Voice = NoVoice;

        void Sound(AudioOutput& output, float position, VoiceMix mix);
    };

    void OnEnable() override;
    void OnDisable() override;

    float PositionOf(const Playback& playback) const;
    void Reanchor(Playback& playback) const;
    void Settle();
    void JoinSystem();
    void Silence(Playback& playback);
    void Rewind();
    void ForgetVoices();
    void Mix(AudioOutput& output, const SceneObject* ears);
    VoiceMix MixFor(const SceneObject* ears) const;
    void DropFinishedOneShots();

    Ref<AudioClip> _clip;
    float _pitch = 1;
    bool _loop = false;

    State _state = State::Stopped;
    Playback _main;
    std::vector<Playback> _oneShots;
    Ref<AudioSystem> _system;
};

}  // namespace Engine
