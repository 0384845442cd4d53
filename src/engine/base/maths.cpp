/*
 * Number, vector and rotation helpers over glm, with angles in degrees and a rotation's third axis
 * as its forward. The rotation builders lean on `Normalized`, which turns a vector too short to
 * have a direction into exactly zero, and they test for that zero to pick a fallback. Blends clamp
 * their factor, so they do not overshoot.
 */
#include "engine/base/maths.h"

namespace Engine {
namespace {

constexpr float Tiny = 1e-6f;

Vec3 AnyPerpendicular(Vec3 direction) {
    // The cross product of near-parallel vectors is close to nothing, so a steep direction is
    // crossed with Forward instead of Up.
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? Vectors::Up : Vectors::Forward, direction));
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 size = Size();
    // Each column is where the matrix takes one axis of the box. Their absolute values, scaled by
    // the size, add up to the box that encloses the turned one: a unit cube turned 45 degrees
    // about Y becomes about 1.41 wide in x and z.
    return Around(
        Vec3(matrix * Vec4(Center(), 1)),
        glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y + glm::abs(Vec3(matrix[2])) * size.z);
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping one takes the shorter way
    // round.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = Distance(current, target);
    // With a negative step, equal points fail the first test and would divide by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, and a `length` of 0 gives NaN; both
    // become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // For a length of 3, a value of 5 is on its way back, at 1.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // Clamped as a double, because the largest int has no exact float and would round up to one
    // that overflows the cast.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int RoundToInt(float value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2, and 3.5 gives 4.
    return TruncateToInt(std::nearbyint(value));
}

Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > Tiny ? vector / length : Vectors::Zero;
}

float Angle(Vec3 a, Vec3 b) {
    // Sine and cosine carry the same factor of both lengths, so the vectors need not be
    // normalized.
    const float sine = Length(glm::cross(a, b));
    const float cosine = glm::dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : glm::degrees(std::atan2(sine, cosine));
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // `w` is the cosine of half the turn; without its sign the angle is that of the shorter way,
    // at most 180.
    return glm::degrees(2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowardsAngle(float current, float target, float maxStep) {
    const float turn = DeltaAngle(current, target);
    // The result is not wrapped: 350 towards 10 by at most 15 gives 365.
    return std::abs(turn) <= maxStep ? target : current + std::copysign(maxStep, turn);
}

Quat Euler(float pitch, float yaw, float roll) {
    const auto about = [](float angle, Vec3 axis) {
        return angle == 0 ? NoRotation : glm::angleAxis(glm::radians(angle), axis);
    };
    // The rightmost turn acts first: roll, then pitch, then yaw.
    return about(yaw, Vectors::Up) * about(pitch, Vectors::Right) * about(roll, Vectors::Forward);
}

Vec3 ToEulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    Vec3 angles{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(axes[0].y, axes[1].y)};
    if (level < 1e-4f) {
        // Looking straight up or down, yaw and roll are the same turn.
        angles.y = std::atan2(-axes[0].z, axes[0].x);
        angles.z = 0;
    }
    angles = glm::degrees(angles);
    return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

Quat AngleAxis(float angle, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vectors::Zero ? NoRotation : glm::angleAxis(glm::radians(angle), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vectors::Zero) return NoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // An `up` along `forward` leaves no sideways axis, so one is chosen here.
    if (right == Vectors::Zero) right = std::abs(forward.y) > 0.9f ? Vectors::Right : AnyPerpendicular(forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 axis = Normalized(glm::cross(from, to));
    // Opposite vectors can turn about any perpendicular; for equal ones the angle is 0 and the
    // axis does not matter.
    return AngleAxis(Angle(from, to), axis == Vectors::Zero ? AnyPerpendicular(from) : axis);
}

Quat RotateTowards(Quat current, Quat target, float maxAngle) {
    const float angle = Angle(current, target);
    return angle <= maxAngle ? target : Slerp(current, target, maxAngle / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns scale a point first, then turn it, then move it.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
