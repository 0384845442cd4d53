#pragma once

#include "core/prelude.h"
#include "engine/base/curve.h"

namespace Quorvil {

enum class AnimationLoopMode { Once, Loop, PingPong };

/// Turns its object along three curves, from the rotation that it has when enabled.
class CurveRotationAnimation : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;

    float Progress() const;

    // Euler angles in degrees, over a progress of 0 to 1.
    Curve _xCurve;
    Curve _yCurve;
    Curve _zCurve;
    float _time = 1;
    bool _additive = false;  ///< The angles are added anew in every frame.
    AnimationLoopMode _loopMode = AnimationLoopMode::Once;

    float _timer = 0;
    Quat _initialRot = NoRotation;
};

}  // namespace Quorvil
