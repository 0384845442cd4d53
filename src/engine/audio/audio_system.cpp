/*
 * Once in each audio phase this has the output prepare a few waiting clips, then passes the output
 * and the last listener's object to all that subscribed to the mixing signal, and lets the output
 * update. When that update reports failure the output is dropped, and mixing returns at once until
 * another is set.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_clip.h"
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
    // The count belongs to the old output; from 0 on, the new one is given every clip again.
    system._preparedClips = 0;
    system._outputChanged.Emit();
}

void AudioSystem::Prepare(const AudioClip& clip) {
    World::Get<AudioSystem>()._clips.emplace_back(&clip);
}

void AudioSystem::Mix() {
    if (!_output) return;
    PrepareSomeClips();
    _mixing.Emit(*_output, Ears());
    if (_output->Update()) return;
    Log::Warning("The sound device is gone, so the game will be silent.");
    SetOutput(nullptr);
}

void AudioSystem::PrepareSomeClips() {
    constexpr std::size_t ClipsPerFrame = 2;

    // Spreads the decoding out: five waiting clips take three frames, as 2, 2 and 1.
    const std::size_t end = std::min(_preparedClips + ClipsPerFrame, _clips.size());
    for (; _preparedClips < end; ++_preparedClips) {
        if (const AudioClip* clip = _clips[_preparedClips]) _output->Prepare(*clip);
    }
}

const SceneObject* AudioSystem::Ears() const {
    return _listeners.empty() ? nullptr : &_listeners.back()->Object();
}

}  // namespace Engine
