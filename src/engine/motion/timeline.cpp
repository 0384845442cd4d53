/*
 * Plays a scripted scene once through, setting objects by the time since `Play`. Each `Step`
 * covers the stretch after `_doneUpTo` up to and including now, so that a cue falls into exactly
 * one step, however long the frame. The step that reaches `Duration` still does all its work, and
 * then playing ends. `Validate` must have passed, because moves are read by their first and last
 * times without a check.
 */
#include "engine/motion/timeline.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Engine {

REGISTER_TYPE(Timeline);

void Timeline::Activation::Describe(Fields& fields) {
    fields.Required("Target", Target);
    fields.Optional("From", From).NotNegative();
    fields.Optional("Until", Until).NotNegative();
}

void Timeline::Move::Describe(Fields& fields) {
    fields.Required("Target", Target);
    Keys.Describe(fields);
}

void Timeline::Move::Apply(float seconds) const {
    if (!Target) return;
    const Keyframes::Place place = Keys.Locate(seconds);
    // These keys are the pose itself, unlike an animation track's, which are applied on top of a
    // rest pose.
    if (!Keys.Position.empty()) Target->SetLocalPosition(Keys.Sample(Keys.Position, place));
    if (!Keys.Rotation.empty()) Target->SetLocalRotation(Euler(Keys.Sample(Keys.Rotation, place)));
    if (!Keys.Scale.empty()) Target->SetLocalScale(Keys.Sample(Keys.Scale, place));
    if (!Keys.Active.empty()) Target->SetActive(Keys.Active[place.From] != 0);
}

void Timeline::Sound::Describe(Fields& fields) {
    fields.Required("At", At).NotNegative();
    fields.Required("Source", Source);
    fields.Optional("Clip", Clip);
}

void Timeline::Sound::Play() const {
    if (!Source) return;
    if (Clip) Source->SetClip(Clip);
    Source->Play();
}

void Timeline::Trigger::Describe(Fields& fields) {
    fields.Required("At", At).NotNegative();
    fields.Required("Target", Target);
    fields.Required("Name", Name);
}

void Timeline::Describe(Fields& fields) {
    fields.Optional("PlayOnAwake", _playOnAwake);
    fields.Optional("Activations", _activations);
    fields.Optional("Moves", _moves);
    fields.Optional("Sounds", _sounds);
    fields.Optional("Triggers", _triggers);
}

void Timeline::Validate() const {
    for (const Activation& span : _activations) {
        if (span.Until <= span.From) throw std::runtime_error("an activation's Until must come after its From");
    }
    for (const Move& move : _moves) {
        if (move.Keys.Times.empty()) throw std::runtime_error("a move needs its Times");
        move.Keys.Validate();
    }
}

void Timeline::Awake() {
    World::On(Phase::Animators).Subscribe(this, &Timeline::Step);
}

void Timeline::OnEnable() {
    if (_playOnAwake) Play();
}

void Timeline::OnDisable() {
    Stop();
}

void Timeline::Play() {
    _playing = true;
    _time = 0;
    // Earlier than any time, so that the first step also takes in cues at 0 and sets every
    // activation.
    _doneUpTo = -Infinity;
}

float Timeline::Duration() const {
    float end = 0;
    // A span without an end counts by its start, or the timeline would never finish.
    for (const Activation& span : _activations) end = std::max(end, span.Until < Infinity ? span.Until : span.From);
    for (const Move& move : _moves) end = std::max(end, move.Keys.Times.back());
    for (const Sound& sound : _sounds) end = std::max(end, sound.At);
    for (const Trigger& trigger : _triggers) end = std::max(end, trigger.At);
    return end;
}

void Timeline::Step() {
    if (!_playing || !IsActiveAndEnabled()) return;
    _time += Time::Delta();
    const auto now = static_cast<float>(_time);
    const float before = std::exchange(_doneUpTo, now);
    const auto isDue = [=](float at) { return at > before && at <= now; };
    // Settled before anything is moved or cued, so that a call to `Play` that this sets off is not
    // overwritten.
    _playing = now < Duration();

    // Objects are placed before they appear, and appear before they are cued.
    for (const Move& move : _moves) {
        // The step that passes the last key still counts, so that the final pose is reached; after
        // it the object is left alone. With a last key at 2, a step from 1.9 to 2.1 applies and
        // the next does not.
        if (move.Keys.Times.front() <= now && move.Keys.Times.back() > before) move.Apply(now);
    }
    for (const Activation& span : _activations) {
        const bool changes = before < 0 || isDue(span.From) || isDue(span.Until);
        // All spans of the target are asked, as one may end inside another: with 1 to 3 and 2 to
        // 5, it stays shown at 3.
        if (changes && span.Target) span.Target->SetActive(IsShown(*span.Target, now));
    }
    for (const Sound& sound : _sounds) {
        if (isDue(sound.At)) sound.Play();
    }
    for (const Trigger& trigger : _triggers) {
        if (isDue(trigger.At) && trigger.Target) trigger.Target->SetTrigger(trigger.Name);
    }
}

bool Timeline::IsShown(const SceneObject& target, float seconds) const {
    return std::ranges::any_of(_activations, [&](const Activation& span) {
        return span.Target == &target && span.From <= seconds && seconds < span.Until;
    });
}

}  // namespace Engine
