#include "combat/towers/math_utils.h"

namespace Quorvil {
namespace {

constexpr float Turn = 360;
constexpr float HalfTurn = 180;

float Fold(float angle) {
    return angle > HalfTurn ? angle - HalfTurn : angle;
}

/// Whether `a` is the greater, for two wrapped angles that stand for small signed ones.
bool IsAbove(float a, float b) {
    const bool sameSide = (a > HalfTurn) == (b > HalfTurn);
    return sameSide ? Fold(a) > Fold(b) : Fold(a) < Fold(b);
}

}  // namespace

float MathUtils::ClampAngle(float angle, float min, float max) {
    angle = Repeat(angle, Turn);
    min = Repeat(min, Turn);
    max = Repeat(max, Turn);
    if (!IsAbove(angle, min)) angle = min;
    return IsAbove(max, angle) ? angle : max;
}

Vec3 MathUtils::CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

}  // namespace Quorvil
