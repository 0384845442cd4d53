/*
 * Answers a path request with a straight line: both ends are moved to the nearest point of the
 * box, and as a box is convex, the line stays inside it.
 */
#include "engine/navigation/air_graph.h"

#include "engine/assets/fields.h"
#include "engine/navigation/path.h"

namespace Engine {

REGISTER_TYPE(AirGraph);

void AirGraph::Describe(Fields& fields) {
    NavGraph::Describe(fields);
    fields.Optional("Center", _center);
    fields.Required("Size", _size);
}

Vec3 AirGraph::NearestPoint(Vec3 point) {
    return Bounds::Around(Position() + _center, glm::abs(_size)).ClosestPoint(point);
}

void AirGraph::Search(Path& path) {
    path.Points = {NearestPoint(path.Request.From), NearestPoint(path.Request.To)};
    path.State = PathState::Complete;
}

}  // namespace Engine
