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

private:
    friend class AudioListener;
    friend class AudioSource;

    void Mix();
    const SceneObject* Ears() const;

    std::unique_ptr<AudioOutput> _output;
    std::vector<Ref<AudioListener>> _listeners;
    Signal<AudioOutput&, const SceneObject*> _mixing;
    Signal<> _outputChanged;
};

}  // namespace Engine
