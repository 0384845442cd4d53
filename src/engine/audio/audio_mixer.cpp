/*
 * Reads and writes exposed parameters through pointers into the groups that own them, so a new
 * value is what the group computes with from then on.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/assets/fields.h"
#include "engine/base/log.h"

namespace Engine {

REGISTER_TYPE(AudioMixer);

void AudioMixer::Describe(Fields& fields) {
    fields.Required("Groups", _groups).NotEmpty();
}

void AudioMixer::SetFloat(std::string_view parameter, float value) {
    if (float* stored = Find(parameter)) *stored = value;
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    const float* stored = Find(parameter);
    return stored ? *stored : 0;
}

float* AudioMixer::Find(std::string_view parameter) const {
    // The first listed group that exposes the name wins. Parents are searched only if they are
    // listed themselves.
    for (const auto& group : _groups) {
        if (float* stored = group->FindParameter(parameter)) return stored;
    }
    Log::Error("{}: the mixer exposes no parameter '{}'", DebugName(), parameter);
    return nullptr;
}

}  // namespace Engine
