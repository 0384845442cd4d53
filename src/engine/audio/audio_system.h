#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"

namespace Engine {

class AudioListener;
class SceneObject;

/// Joins a world's sources to its output, once a frame. Without an output it does no work at all.
class AudioSystem : public Tracked {
public:
    AudioSystem();

    /// Sounds that are under way go on from where they are. Nothing means silence.
    static void SetOutput(std::unique_ptr<AudioOutput> output);
    /// Has the output decode the clip in one of the next frames.
    static void Prepare(const AudioClip& clip);

private:
    friend class AudioListener;
    friend class AudioSource;

    void Mix();
    void PrepareSomeClips();
    const SceneObject* Ears() const;

    std::unique_ptr<AudioOutput> _output;
    std::vector<Ref<const AudioClip>> _clips;
    std::size_t _preparedClips = 0;  ///< The first so many, by the present output.
    std::vector<Ref<AudioListener>> _listeners;
    Signal<AudioOutput&, const SceneObject*> _mixing;
    Signal<> _outputChanged;
};

}  // namespace Engine
