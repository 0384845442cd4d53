#pragma once

#include <optional>
#include <vector>

#include "engine/base/maths.h"
#include "engine/motion/easing.h"

namespace Engine {

class Fields;

/// Poses at moments in time, as an animation clip and a timeline both list them. A list that is empty leaves that side
/// of the pose alone.
class Keyframes {
public:
    /// Where a moment lies: between two keys, with their outer neighbours for a spline.
    struct Place {
        std::size_t Before = 0, From = 0, To = 0, After = 0;
        float Share = 0;
    };

    void Describe(Fields& fields);
    /// Throws unless the lists are equally long and the times ascend.
    void Validate() const;

    /// If data gave no times, spreads the keys evenly over `length` seconds, leaving room for a loop's way back.
    void SpreadOver(float length, bool loop);
    /// With a `loopLength`, the last key leads back to the first; without, both are held.
    Place Locate(float seconds, std::optional<float> loopLength = {}) const;
    /// `values` is one of the lists here, and not empty.
    Vec3 Sample(const std::vector<Vec3>& values, const Place& place) const;

    std::vector<float> Times;  ///< Seconds.
    std::vector<Vec3> Position;
    std::vector<Vec3> Rotation;  ///< Euler angles, blended as numbers: from 0 to 360 is a full turn.
    std::vector<Vec3> Scale;
    std::vector<int> Active;  ///< 1 or 0, held until the next key.

private:
    std::size_t Count() const;

    Easing _easing = Easing::Smooth;
    bool _spline = false;  ///< Flows through the keys without slowing at each, in place of the easing.
};

}  // namespace Engine
