/*
 * The factories just store the keys; evaluation finds the two around a time by binary search,
 * which needs them in order, and blends their values.
 */
#include "engine/base/curve.h"

#include "engine/base/maths.h"

namespace Engine {

Curve Curve::Linear(std::vector<Key> keys) {
    Curve curve;
    curve._keys = std::move(keys);
    return curve;
}

Curve Curve::Smooth(std::vector<Key> keys) {
    Curve curve = Linear(std::move(keys));
    curve._smooth = true;
    return curve;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // The first key later than `time`, so where two keys share a time, the second counts from that
    // time on.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin()) return next->Value;
    const Key& previous = *std::prev(next);
    if (next == _keys.end()) return previous.Value;
    const float t = InverseLerp(previous.Time, next->Time, time);
    return Lerp(previous.Value, next->Value, _smooth ? t * t * (3 - 2 * t) : t);
}

}  // namespace Engine
