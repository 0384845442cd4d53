#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/motion/keyframes.h"

namespace Engine {

class SceneObject;

/// An animated object, and the pose it had before any clip moved it.
struct AnimatedPart {
    Ref<SceneObject> Object;
    Vec3 RestPosition{0};
    Quat RestRotation = NoRotation;
    Vec3 RestScale{1};
};

/// One movement of a clip, shared by any number of objects. Its keys are changes to the rest pose, so it fits any model
/// whose parts have the right names.
class AnimationTrack {
public:
    void Describe(Fields& fields);
    /// Once, with the clip's length. Throws for inconsistent data.
    void Prepare(float length, bool loop);

    /// Names or path endings below the animator; "." is its own object.
    const std::vector<std::string>& Targets() const { return _targets; }
    /// Poses the part that is `Targets()[target]`, `seconds` after the clip began.
    void Apply(const AnimatedPart& part, std::size_t target, double seconds) const;

private:
    Keyframes::Place Locate(std::size_t target, double seconds) const;

    std::string _target;
    std::vector<std::string> _targets;
    std::vector<float> _phases;  ///< For each target, the share of a cycle by which it is ahead.
    int _repeat = 1;             ///< Cycles in one run of a looping clip.
    Vec3 _spin{0};               ///< Degrees a second about each axis.
    Keyframes _keys;

    float _cycle = 1;  ///< Seconds.
    bool _loop = false;
};

}  // namespace Engine
