#pragma once

#include <vector>

namespace Engine {

/// A value over time through a list of keys. Outside the keys it keeps the nearest one's value.
/// In data: `[[0, 1], [15, 0.3]]` for straight lines, or `{Smooth: [[0, 0], [1, 1]]}`.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
    };

    /// The keys are in ascending time.
    static Curve Linear(std::vector<Key> keys);
    /// Eases in and out of every key, with flat tangents.
    static Curve Smooth(std::vector<Key> keys);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
    bool _smooth = false;
};

}  // namespace Engine
