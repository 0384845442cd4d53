/*
 * Keeps the audio system's list of enabled listeners in the order they were enabled, by appending
 * on enable and erasing on disable.
 */
#include "engine/audio/audio_listener.h"

#include "engine/assets/type_registry.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace Engine {

REGISTER_TYPE(AudioListener);

void AudioListener::OnEnable() {
    World::Get<AudioSystem>()._listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(World::Get<AudioSystem>()._listeners, this);
}

}  // namespace Engine
