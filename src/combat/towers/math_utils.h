#pragma once

#include "core/prelude.h"

namespace Quorvil {

class MathUtils {
public:
    /// Degrees; the result is in [0, 360). Meant for pitch: angles and limits within a quarter turn of 0.
    static float ClampAngle(float angle, float min, float max);
    static Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
};

}  // namespace Quorvil
