#pragma once

#include <string>
#include <vector>

#include "engine/motion/keyframes.h"
#include "engine/scene/component.h"

namespace Engine {

class Animator;
class AudioClip;
class AudioSource;

/// Directs a scripted sequence in scaled time: it switches objects on and off, moves them, and cues sounds and
/// animators. At its end everything stays as it is. Disabling it stops it.
class Timeline : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    /// From the start. It first acts when this frame's animators do.
    void Play();
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    /// Seconds up to the last thing that happens.
    float Duration() const;

private:
    /// The target is active within its spans and inactive outside them.
    struct Activation {
        void Describe(Fields& fields);

        Ref<SceneObject> Target;
        float From = 0;
        float Until = Infinity;
    };

    /// Sets the target's local pose from the first key to the last.
    struct Move {
        void Describe(Fields& fields);
        void Apply(float seconds) const;

        Ref<SceneObject> Target;
        Keyframes Keys;
    };

    struct Sound {
        void Describe(Fields& fields);
        void Play() const;

        float At = 0;
        Ref<AudioSource> Source;
        Ref<AudioClip> Clip;  ///< Without one, the source plays its own.
    };

    struct Trigger {
        void Describe(Fields& fields);

        float At = 0;
        Ref<Animator> Target;
        std::string Name;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Step();
    bool IsShown(const SceneObject& target, float seconds) const;

    std::vector<Activation> _activations;
    std::vector<Move> _moves;
    std::vector<Sound> _sounds;
    std::vector<Trigger> _triggers;
    bool _playOnAwake = false;

    double _time = 0;
    float _doneUpTo = -Infinity;  ///< Whatever is due up to and including this time has happened.
    bool _playing = false;
};

}  // namespace Engine
