/*
 * Compares points and routes with a tolerance. Routes are matched point by point in order, so two
 * of different lengths are never equal.
 */
#include "match/routes/route_comparers.h"

#include <algorithm>
#include <cmath>

namespace Quorvil {

const Vector3EqualityComparer Vector3EqualityComparer::Instance;

bool Vector3EqualityComparer::AreFloatsEqual(float expected, float actual, float epsilon) {
    // An infinite value would make the tolerance infinite and match anything, so infinities must
    // be identical.
    if (std::isinf(expected) || std::isinf(actual)) return expected == actual;
    // With epsilon 0.01, 200 and 201.5 match, as 1.5 is within 2.015.
    return std::abs(actual - expected) <= epsilon * std::max({std::abs(actual), std::abs(expected), 1.0f});
}

bool Vector3EqualityComparer::Equals(Vec3 a, Vec3 b) const {
    return AreFloatsEqual(a.x, b.x, AllowedError) && AreFloatsEqual(a.y, b.y, AllowedError) &&
           AreFloatsEqual(a.z, b.z, AllowedError);
}

bool PathEqualityComparer::Equals(std::span<const Vec3> a, std::span<const Vec3> b) const {
    constexpr Vector3EqualityComparer Points{.AllowedError = 0.01f};
    return std::ranges::equal(a, b, [&](Vec3 first, Vec3 second) { return Points.Equals(first, second); });
}

}  // namespace Quorvil
