/*
 * Runs a small state machine that poses the objects below it. `Awake` turns a lone clip into a
 * single state, so that the rest knows only states, and `Step` then advances the time, poses the
 * parts and raises the events passed, in that order. A listener may change the state in the middle
 * of a step; `Enter` counts up `_entries`, and comparing it with a copy tells the step that its
 * state was left.
 */
#include "engine/motion/animator.h"

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Engine {

REGISTER_TYPE(Animator);

void Animator::State::Describe(Fields& fields) {
    fields.Required("Name", Name);
    fields.Optional("Clip", Clip);
    fields.Optional("Trigger", Trigger);
    fields.Optional("Next", Next);
}

void Animator::Describe(Fields& fields) {
    fields.Optional("Clip", _onlyClip);
    fields.Optional("States", _states);
    fields.Optional("Speed", Speed).NotNegative();
    fields.Optional("Offset", _offset);
}

void Animator::Validate() const {
    if (_onlyClip && !_states.empty()) throw std::runtime_error("an animator has either a Clip or States");
    for (const State& state : _states) {
        // Called for its exception alone, when no state has that name.
        if (!state.Next.empty()) IndexOf(state.Next);
    }
}

void Animator::Awake() {
    if (_states.empty()) _states.push_back({.Clip = _onlyClip});
    World::On(Phase::Animators).Subscribe(this, &Animator::Step);
}

void Animator::OnDisable() {
    Enter(0);
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto state = std::ranges::find(_states, trigger, &State::Trigger);
    if (state != _states.end()) Enter(state - _states.begin());
}

void Animator::Play(std::string_view state) {
    Enter(IndexOf(state));
}

void Animator::Play() {
    Enter(0);
}

void Animator::SetFloat(std::string_view parameter, float value) {
    if (parameter == OffsetParameter) _offset = value;
}

std::string_view Animator::CurrentState() const {
    return _states.empty() ? std::string_view() : _states[_current].Name;
}

std::size_t Animator::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(_states, state, &State::Name);
    if (found == _states.end()) throw std::runtime_error("the animator has no state named " + std::string(state));
    return found - _states.begin();
}

void Animator::Enter(std::size_t state) {
    _current = state;
    _time = 0;
    _finished = false;
    ++_entries;
}

/// All states at once, and before the first step, so that each sees the same rest pose.
void Animator::Bind() {
    _bound = true;
    for (State& state : _states) {
        if (!state.Clip) continue;
        for (const AnimationTrack& track : state.Clip->Tracks) {
            for (const std::string& name : track.Targets()) state.Parts.push_back(FindPart(name));
        }
    }
}

AnimatedPart Animator::FindPart(const std::string& name) const {
    SceneObject* part = name == "." ? &Object() : Object().Find(name);
    if (part) return {part, part->LocalPosition(), part->LocalRotation(), part->LocalScale()};
    Log::Error("{}: there is no '{}' to animate", DebugName(), name);
    // An empty part still takes its place in the list, which `Pose` walks in step with the
    // targets; `Apply` skips it.
    return {};
}

void Animator::Step() {
    if (!IsActiveAndEnabled() || _finished) return;
    if (!_bound) Bind();
    const State& state = _states[_current];
    const AnimationClip* clip = state.Clip;
    // Time stands still here, so a state without a clip never finishes and its `Next` is not
    // followed.
    if (!clip) return;

    const double lead = clip->Loop ? _offset * clip->Length : 0;
    const double from = _time + lead;
    _time += Time::Delta() * std::max(Speed, 0.0f);
    const double to = _time + lead;
    // Only past the end, not at it, so that an event at exactly `Length` still lies before `to`
    // and is raised.
    _finished = !clip->Loop && to > clip->Length;

    const unsigned entry = _entries;
    Pose(state, _finished ? clip->Length : to);
    RaiseEvents(*clip, from, to);
    // The next state starts from 0, whatever time was left over; a listener's own change takes
    // precedence.
    if (entry == _entries && _finished && !state.Next.empty()) Play(state.Next);
}

void Animator::Pose(const State& state, double seconds) const {
    auto part = state.Parts.begin();
    for (const AnimationTrack& track : state.Clip->Tracks) {
        for (std::size_t target = 0; target < track.Targets().size(); ++target) track.Apply(*part++, target, seconds);
    }
}

/// Those from `from` up to, but not including, `to`; it stops when a listener changes the state.
void Animator::RaiseEvents(const AnimationClip& clip, double from, double to) {
    if (clip.Events.empty()) return;
    const unsigned entry = _entries;
    // Rounding up less one reaches back a cycle only when `from` is on a boundary, where an event
    // at the end of the cycle before falls: with a length of 1 and `from` at 2, cycle 1 has its
    // event at 1 due.
    const int firstCycle = clip.Loop ? static_cast<int>(std::ceil(from / clip.Length)) - 1 : 0;
    const int lastCycle = clip.Loop ? static_cast<int>(std::floor(to / clip.Length)) : 0;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const AnimationClip::Event& event : clip.Events) {
            const double at = static_cast<double>(clip.Length) * cycle + event.At;
            if (at >= from && at < to && entry == _entries) EventRaised.Emit(event.Name);
        }
    }
}

}  // namespace Engine
