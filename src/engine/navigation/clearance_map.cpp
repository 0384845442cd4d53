/*
 * Blends the distances of the four cells around a point, and takes the slope of that blend as the
 * way from the walls.
 */
#include "engine/navigation/clearance_map.h"

namespace Engine {

ClearanceMap::ClearanceMap(Vec3 corner, float cellSize, int width, std::vector<float> distances)
    : _corner(corner),
      _cellSize(cellSize),
      _width(width),
      _depth(static_cast<int>(distances.size()) / width),
      _distances(std::move(distances)) {}

ClearanceMap::Sample ClearanceMap::At(Vec3 point) const {
    // Distances belong to the cells' centres, hence the half: with cells of 0.04, a point 0.1 from
    // the corner gives 2, the centre of column 2.
    const float x = (point.x - _corner.x) / _cellSize - 0.5f;
    const float z = (point.z - _corner.z) / _cellSize - 0.5f;
    // The negation turns away NaN and the empty map as well; the last row and column lack a
    // neighbour to blend with.
    if (!(x >= 0 && z >= 0 && x < static_cast<float>(_width - 1) && z < static_cast<float>(_depth - 1))) return {};

    const int column = static_cast<int>(x);
    const int row = static_cast<int>(z);
    const float u = x - static_cast<float>(column);
    const float v = z - static_cast<float>(row);
    const float* near = &_distances[row * _width + column];
    const float* far = near + _width;
    const float atNear = glm::mix(near[0], near[1], u);
    const float atFar = glm::mix(far[0], far[1], u);
    const Vec3 slope(glm::mix(near[1] - near[0], far[1] - far[0], v), 0, atFar - atNear);
    return {glm::mix(atNear, atFar, v), slope / _cellSize};
}

}  // namespace Engine
