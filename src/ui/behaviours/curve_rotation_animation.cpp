/*
 * Adds up the time since it was enabled, turns that into a progress according to the loop mode,
 * and reads the three curves there to build a rotation. Enabling it again starts over from the
 * rotation held at that moment.
 */
#include "ui/behaviours/curve_rotation_animation.h"

#include "engine/assets/fields.h"

namespace Quorvil {

REGISTER_TYPE(CurveRotationAnimation);

void CurveRotationAnimation::Describe(Fields& fields) {
    fields.Optional("XCurve", _xCurve);
    fields.Optional("YCurve", _yCurve);
    fields.Optional("ZCurve", _zCurve);
    // Progress divides by it, so it must not be zero.
    fields.Optional("Time", _time).Positive();
    fields.Optional("Additive", _additive);
    fields.Optional("LoopMode", _loopMode);
}

void CurveRotationAnimation::OnEnable() {
    _timer = 0;
    _initialRot = Object().Rotation();
}

void CurveRotationAnimation::Update() {
    _timer += Time::Delta();
    const float progress = Progress();
    const Quat turn = Euler(_xCurve.Evaluate(progress), _yCurve.Evaluate(progress), _zCurve.Evaluate(progress));
    Object().SetRotation(glm::normalize((_additive ? Object().Rotation() : _initialRot) * turn));
    // The final pose has been set by now, so stopping here leaves the object in it.
    if (_loopMode == AnimationLoopMode::Once && progress >= 1) SetEnabled(false);
}

float CurveRotationAnimation::Progress() const {
    // After 2.5 seconds with a time of 2 this is 1.25: Loop gives 0.25, PingPong 0.75 and Once
    // 1.25.
    const float passes = _timer / _time;
    if (_loopMode == AnimationLoopMode::Loop) return Repeat(passes, 1);
    return _loopMode == AnimationLoopMode::PingPong ? PingPong(passes, 1) : passes;
}

}  // namespace Quorvil
