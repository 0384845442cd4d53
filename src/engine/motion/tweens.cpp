/*
 * Runs the world's tweens from a pool of states that are used again. Begin takes a free state or
 * adds one, Step advances the running ones whenever the tween phase is signalled, and Recycle
 * hands back those that have ended. Stopping a tween merely sets a flag, so the running list
 * shrinks nowhere but at the end of Step.
 */
#include "engine/motion/tweens.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Engine {

Tweens::Tweens() {
    World::On(Phase::Tweens).Subscribe(this, &Tweens::Step);
}

template <class T>
Tween Tweens::Move(const Tracked* owner, SceneObject& object, T from, T to, float seconds,
                   void (SceneObject::*set)(T)) {
    const Tween tween = To(owner, from, to, seconds, [&object, set](T value) { (object.*set)(value); });
    // The setter holds a bare reference to the object, so the tween must end with the object's
    // life and not just with the owner's, which Begin has entered here.
    tween._state->Target = object.Life();
    return tween;
}

Tween Tweens::Position(const Tracked* owner, SceneObject& object, Vec3 to, float seconds) {
    return Move(owner, object, object.Position(), to, seconds, &SceneObject::SetPosition);
}

Tween Tweens::LocalPosition(const Tracked* owner, SceneObject& object, Vec3 to, float seconds) {
    return Move(owner, object, object.LocalPosition(), to, seconds, &SceneObject::SetLocalPosition);
}

Tween Tweens::Rotation(const Tracked* owner, SceneObject& object, Quat to, float seconds) {
    return Move(owner, object, object.Rotation(), to, seconds, &SceneObject::SetRotation);
}

Tween Tweens::LocalRotation(const Tracked* owner, SceneObject& object, Quat to, float seconds) {
    return Move(owner, object, object.LocalRotation(), to, seconds, &SceneObject::SetLocalRotation);
}

void Tweens::StopAll() {
    for (Tween::State* state : World::Get<Tweens>()._running) state->Stopped = true;
}

Tween::State& Tweens::Begin(const Tracked& owner, float seconds) {
    auto& tweens = World::Get<Tweens>();
    // A deque leaves its elements in place as it grows, so the pointers in both lists stay good.
    if (tweens._free.empty()) tweens._free.push_back(&tweens._states.emplace_back());
    Tween::State& state = *tweens._running.emplace_back(tweens._free.back());
    tweens._free.pop_back();

    // Resets the progress and settings alone; the serial has to live on and count up, which cuts
    // off handles to the state's previous tween.
    static_cast<Tween::Progress&>(state) = {.Owner = &owner, .Target = owner.Life(), .Duration = seconds};
    ++state.Serial;
    return state;
}

void Tweens::Step() {
    // A tween that a callback starts takes its first step in the next frame.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
        // Fetched by index in each round, since a callback that starts a tween can make the vector
        // reallocate.
        Tween::State& state = *_running[i];
        if (!state.IsRunning()) continue;
        try {
            state.Advance();
        } catch (const std::exception& failure) {
            state.Stopped = true;
            ReportFailure(state.Owner, failure);
        }
    }

    // Closes the gaps in place and so keeps the order, including tweens that were started during
    // the loop above.
    std::size_t kept = 0;
    for (Tween::State* state : _running) {
        if (state->IsRunning()) {
            _running[kept++] = state;
        } else {
            Recycle(*state);
        }
    }
    _running.resize(kept);
}

void Tweens::Recycle(Tween::State& state) {
    state.Apply.Reset();
    state.Complete.Reset();
    _free.push_back(&state);
}

}  // namespace Engine
