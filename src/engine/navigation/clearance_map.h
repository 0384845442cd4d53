#pragma once

#include <vector>

#include "engine/base/maths.h"

namespace Engine {

/// The distance from each spot of the ground to the nearest wall, seen from above. Cuts are not walls.
class ClearanceMap {
public:
    struct Sample {
        float Distance = 0;
        Vec3 Away{0};  ///< Level, and about of unit length beside a wall; fades to nothing in the middle of a lane.
    };

    ClearanceMap() = default;
    /// `distances` holds rows along +X, `width` cells each, starting at `corner`.
    ClearanceMap(Vec3 corner, float cellSize, int width, std::vector<float> distances);

    Sample At(Vec3 point) const;

private:
    Vec3 _corner{0};
    float _cellSize = 1;
    int _width = 0;
    int _depth = 0;
    std::vector<float> _distances;
};

}  // namespace Engine
