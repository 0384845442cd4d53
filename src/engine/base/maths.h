#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed and in metres: +X right, +Y up, +Z forward. Angles are in degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

namespace Vectors {
inline const Vec3 Zero{0, 0, 0};
inline const Vec3 One{1, 1, 1};
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Vectors

inline const Quat NoRotation{1, 0, 0, 0};

struct Ray {
    Vec3 Origin{0};
    Vec3 Direction{0, 0, 1};  ///< Of unit length.

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

/// A box along the axes. The default one is empty and grows from the first point it is given.
struct Bounds {
    Vec3 Min{Infinity};
    Vec3 Max{-Infinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return (Min + Max) / 2.0f; }
    Vec3 Size() const { return Max - Min; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min, Max); }
    bool Contains(Vec3 point) const { return !IsEmpty() && ClosestPoint(point) == point; }
    void Include(Vec3 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
    Bounds Transformed(const Mat4& matrix) const;
};

/// Unlike std::clamp this is defined when `min` exceeds `max`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// The blend factor is clamped to [0, 1].
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// The normalised blend along the shorter way.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);

// Conversions to whole numbers saturate instead of overflowing; not-a-number gives 0.
int TruncateToInt(float value);
int CeilToInt(float value);
int FloorToInt(float value);
/// A half goes to the even neighbour.
int RoundToInt(float value);

inline float Length(Vec3 vector) {
    return glm::length(vector);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::length(a - b);
}
inline float SquaredDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}
/// The vector with its height dropped.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
/// In [0, 180]; 0 when either has no direction.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
/// The shortest signed turn, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowardsAngle(float current, float target, float maxStep);

/// Applies roll, then pitch, then yaw. Positive yaw turns right, positive pitch looks down.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}
/// Pitch, yaw and roll, each in [0, 360).
Vec3 ToEulerAngles(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// Turns +Z to `forward`. No rotation when `forward` has no direction.
Quat LookRotation(Vec3 forward, Vec3 up = Vectors::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat RotateTowards(Quat current, Quat target, float maxAngle);

/// Scales, then rotates, then translates.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Engine
