#pragma once

#include <cstdint>

#include "engine/base/ref.h"
#include "engine/motion/easing.h"
#include "engine/motion/inline_function.h"
#include "engine/scene/time.h"

namespace Engine {

/// The handle of one tween, which runs on if this is dropped. Once the tween has ended, it does nothing.
/// The settings chain, and are meant for the statement that starts the tween.
class Tween {
public:
    Tween() = default;

    /// In place of `Easing::QuartIn`.
    Tween Ease(Easing easing) const;
    /// Each loop goes there and back, taking the tween's duration each way, so it ends on the first value.
    Tween PingPong(int loops) const;
    /// Goes on during a pause.
    Tween RealTime() const;
    /// Runs after the last value has been set, unless the tween is stopped or its owner is gone.
    template <class Callback>
    Tween OnComplete(Callback callback) const {
        if (IsRunning()) _state->Complete.Set(std::move(callback));
        return *this;
    }

    /// Leaves the value where it is.
    void Stop() const;
    bool IsRunning() const;

private:
    friend class Tweens;

    struct Progress {
        Ref<const Tracked> Owner;
        LifeId Target;  ///< What is moved, if that is not the owner.
        float Duration = 0;
        double Elapsed = 0;
        int Loops = 0;  ///< 0 goes one way only.
        Easing Curve = Easing::QuartIn;
        TimeKind Clock = TimeKind::Scaled;
        bool Stopped = false;

        bool IsRunning() const { return !Stopped && Owner && Target.IsAlive(); }
    };

    /// Used again and again; the serial tells its tweens apart.
    struct State : Tracked, Progress {
        void Advance();

        std::uint32_t Serial = 0;
        InlineFunction<float> Apply;
        InlineFunction<> Complete;
    };

    explicit Tween(State& state) : _state(&state), _serial(state.Serial) {}

    Ref<State> _state;
    std::uint32_t _serial = 0;
};

}  // namespace Engine
