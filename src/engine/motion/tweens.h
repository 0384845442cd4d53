#pragma once

#include <deque>
#include <type_traits>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/maths.h"
#include "engine/base/signal.h"
#include "engine/motion/tween.h"

namespace Engine {

class SceneObject;

/// Moves values over time: in scaled time and with a quartic ease-in, unless the handle says otherwise.
///
///     _blink = Tweens::To(this, 1.0f, 0.5f, 0.3f, [this](float alpha) { SetAlpha(alpha); }).PingPong(3);
///
/// A tween ends when its owner is destroyed, not when that is switched off. Of two on one value, the later wins.
/// Starting one allocates nothing once as many have run together before.
class Tweens : public Tracked {
public:
    Tweens();

    /// For floats, vectors, colours and rotations. `setter`, a callable or a member function of the owner, is given
    /// `from` at once and then a value in every frame.
    template <class Owner, class T, class Setter>
    static Tween To(Owner* owner, T from, std::type_identity_t<T> to, float seconds, Setter setter) {
        static_assert(!std::is_integral_v<T>, "Write the first value as a float.");
        CallListener(owner, setter, from);
        Tween::State& state = Begin(*owner, seconds);
        state.Apply.Set([=, setter = std::move(setter)](float share) mutable {
            CallListener(owner, setter, Blend(from, to, share));
        });
        return Tween(state);
    }

    // These start from the object's present pose, and end with the object as well as with the owner.
    static Tween Position(const Tracked* owner, SceneObject& object, Vec3 to, float seconds);
    static Tween LocalPosition(const Tracked* owner, SceneObject& object, Vec3 to, float seconds);
    static Tween Rotation(const Tracked* owner, SceneObject& object, Quat to, float seconds);
    static Tween LocalRotation(const Tracked* owner, SceneObject& object, Quat to, float seconds);

    /// Every tween of the world; none completes.
    static void StopAll();

private:
    template <class T>
    static T Blend(const T& from, const T& to, float share) {
        if (share >= 1) return to;
        if constexpr (std::is_same_v<T, Quat>) {
            return Slerp(from, to, share);
        } else {
            return Lerp(from, to, share);
        }
    }

    template <class T>
    static Tween Move(const Tracked* owner, SceneObject& object, T from, T to, float seconds,
                      void (SceneObject::*set)(T));
    static Tween::State& Begin(const Tracked& owner, float seconds);
    void Step();
    void Recycle(Tween::State& state);

    std::deque<Tween::State> _states;
    std::vector<Tween::State*> _running;  ///< Oldest first.
    std::vector<Tween::State*> _free;
};

}  // namespace Engine
