#pragma once

#include <span>

#include "core/prelude.h"

namespace Quorvil {

/// Tells whether two points are the same but for rounding.
struct Vector3EqualityComparer {
    static const Vector3EqualityComparer Instance;

    /// `epsilon` is a share of the larger value, or of 1 for smaller ones.
    static bool AreFloatsEqual(float expected, float actual, float epsilon);

    bool Equals(Vec3 a, Vec3 b) const;
    /// No other hash agrees with an equality that has a tolerance.
    int GetHashCode(Vec3) const { return 0; }

    float AllowedError = 0.0001f;
};

/// Tells whether two routes lead through the same points.
struct PathEqualityComparer {
    bool Equals(std::span<const Vec3> a, std::span<const Vec3> b) const;
    int GetHashCode(std::span<const Vec3>) const { return 0; }
};

}  // namespace Quorvil
