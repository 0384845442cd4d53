#include "engine/audio/audio_system.h"

#include "engine/audio/audio_listener.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace Engine {

AudioSystem::AudioSystem() {
    World::On(Phase::Audio).Subscribe(this, &AudioSystem::Mix);
}

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
    auto& system = World::Get<AudioSystem>();
    system._output = std::move(output);
    system._outputChanged.Emit();
}

void AudioSystem::Mix() {
    if (!_output) return;
    _mixing.Emit(*_output, Ears());
    if (_output->Update()) return;
    Log::Warning("The sound device is gone, so the game will be silent.");
    SetOutput(nullptr);
}

const SceneObject* AudioSystem::Ears() const {
    return _listeners.empty() ? nullptr : &_listeners.back()->Object();
}

}  // namespace Engine
