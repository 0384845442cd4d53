#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"

namespace Engine {

class OpenAlDevice;

/// The real output's mixing with no sound card behind it, so that tests can listen.
class AudioLoopback {
public:
    static constexpr int SampleRate = 44100;

    AudioLoopback();

    /// For `AudioSystem::SetOutput`. It may outlive the loopback.
    std::unique_ptr<AudioOutput> MakeOutput();

    /// Mixes the next stretch of sound: x is the left sample, y the right. Voices advance only here.
    std::vector<Vec2> Listen(float seconds);

private:
    std::shared_ptr<OpenAlDevice> _device;
};

}  // namespace Engine
