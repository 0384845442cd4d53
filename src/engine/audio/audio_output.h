#pragma once

#include <cstdint>

#include "engine/base/maths.h"

namespace Engine {

class AudioClip;

/// How one sound reaches the listener just now. Distance and the mixer are already part of it.
struct VoiceMix {
    float Gain = 1;
    float Pitch = 1;
    float Cutoff = 22000;    ///< Hertz.
    float SpatialBlend = 0;  ///< 0 is heard from everywhere, 1 only from `Direction`.
    Vec3 Direction{0};       ///< In the listener's space; of unit length, or zero for a sound at the listener.
    bool Loop = false;
};

using VoiceId = std::uint32_t;
inline constexpr VoiceId NoVoice = 0;

/// A device that makes sounds heard. It never decides what is playing: sources keep their own time, and ask for a voice
/// whenever they play without one. Voices are few, so a faint sound may be refused one or lose it to a louder sound.
/// Clips outlive the output.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Decodes a clip that is not streamed now, which otherwise stalls the frame that first plays it.
    virtual void Prepare(const AudioClip& clip) = 0;
    /// Plays `clip` from `seconds` in, on a voice that is the caller's until stopped or stolen. `NoVoice` if refused.
    virtual VoiceId Start(const AudioClip& clip, float seconds, const VoiceMix& mix) = 0;
    /// False if the voice has been stolen.
    virtual bool Adjust(VoiceId voice, const VoiceMix& mix) = 0;
    /// Harmless for a stolen voice.
    virtual void Stop(VoiceId voice) = 0;
    /// Once a frame, to keep streams fed. False when the device is gone for good.
    virtual bool Update() = 0;
};

}  // namespace Engine
