#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace Engine {

enum class AudioPanning {
    Speakers,
    Headphones,  ///< HRTF, which also tells front from back and above from below.
};

/// The system's default sound device, for `AudioSystem::SetOutput`. Nothing, after one warning, if there is none.
std::unique_ptr<AudioOutput> OpenAudioDevice(AudioPanning panning);

}  // namespace Engine
