/*
 * Poses objects from keys that are changes to a rest pose. `Prepare` must come before `Apply`: it
 * folds a single target into the list, gives every target a phase and fixes the cycle length that
 * `Locate` divides by. `Apply` then finds the place between the keys once and samples each list
 * that has entries from it.
 */
#include "engine/motion/animation_track.h"

#include <utility>

#include "engine/assets/fields.h"

namespace Engine {
namespace {

constexpr double FullTurn = 360;

double Fraction(double value) {
    return value - std::floor(value);
}

Vec3 SpunAngles(Vec3 spin, double seconds) {
    // Whole turns are dropped while still in doubles, so that long runs keep their precision as
    // floats: 90 degrees a second for 5 seconds is 450, so 90.
    return Vec3(glm::fract(glm::dvec3(spin) * (seconds / FullTurn)) * FullTurn);
}

}  // namespace

void AnimationTrack::Describe(Fields& fields) {
    fields.Optional("Target", _target);
    fields.Optional("Targets", _targets);
    fields.Optional("Phases", _phases);
    fields.Optional("Repeat", _repeat).Positive();
    fields.Optional("Spin", _spin);
    _keys.Describe(fields);
}

void AnimationTrack::Prepare(float length, bool loop) {
    if (_targets.empty() == _target.empty()) throw std::runtime_error("a track has either a Target or Targets");
    if (_targets.empty()) _targets.push_back(std::exchange(_target, {}));
    if (!loop && (_repeat != 1 || !_phases.empty())) throw std::runtime_error("Repeat and Phases need a looping clip");
    if (_phases.empty()) _phases.resize(_targets.size());
    if (_phases.size() != _targets.size()) throw std::runtime_error("a track needs one phase for each target");

    _loop = loop;
    _cycle = length / static_cast<float>(_repeat);
    _keys.Validate();
    _keys.SpreadOver(_cycle, loop);
    if (!_keys.Times.empty() && _keys.Times.back() > _cycle) throw std::runtime_error("a key lies past the clip's end");
}

Keyframes::Place AnimationTrack::Locate(std::size_t target, double seconds) const {
    if (!_loop) return _keys.Locate(static_cast<float>(seconds));
    // With a cycle of 2 and a phase of 0.25, second 3 is 1.5 + 0.25 cycles, so the keys are read
    // at 1.5 seconds.
    return _keys.Locate(static_cast<float>(Fraction(seconds / _cycle + _phases[target])) * _cycle, _cycle);
}

void AnimationTrack::Apply(const AnimatedPart& part, std::size_t target, double seconds) const {
    SceneObject* object = part.Object;
    if (!object) return;

    const Keyframes::Place place = Locate(target, seconds);
    if (!_keys.Position.empty()) object->SetLocalPosition(part.RestPosition + _keys.Sample(_keys.Position, place));
    if (!_keys.Scale.empty()) object->SetLocalScale(part.RestScale * _keys.Sample(_keys.Scale, place));

    const bool spins = _spin != Vec3(0);
    if (spins || !_keys.Rotation.empty()) {
        // Spin follows the clip's seconds, so neither phase nor repeat affects it.
        Vec3 angles = spins ? SpunAngles(_spin, seconds) : Vec3(0);
        if (!_keys.Rotation.empty()) angles += _keys.Sample(_keys.Rotation, place);
        object->SetLocalRotation(part.RestRotation * Euler(angles));
    }
    if (!_keys.Active.empty()) object->SetActive(_keys.Active[place.From] != 0);
}

}  // namespace Engine
