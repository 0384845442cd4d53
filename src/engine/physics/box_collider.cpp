/*
 * Turns an edge size into a world box, and into twelve triangles for callers that want its
 * surface.
 */
#include "engine/physics/box_collider.h"

#include "engine/assets/fields.h"

namespace Engine {

REGISTER_TYPE(BoxCollider);

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("Size", _size);
}

void BoxCollider::AppendTriangles(std::vector<Vec3>& corners) const {
    const Shape& box = WorldShape();
    const auto halfEdge = [&](int axis) { return box.Axes[axis % 3] * box.HalfSize[axis % 3]; };
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 face = box.Center + halfEdge(axis) * side;
            // Flipping `u` with the side keeps the cross product of `u` and `v` pointing outwards
            // on both faces of an axis.
            const Vec3 u = halfEdge(axis + 1) * side;
            const Vec3 v = halfEdge(axis + 2);
            corners.insert(corners.end(), {face - u - v, face + u - v, face + u + v});
            corners.insert(corners.end(), {face - u - v, face + u + v, face - u + v});
        }
    }
}

void BoxCollider::Build(Shape& shape, Vec3 scale) const {
    shape.Type = Shape::Kind::Box;
    // Size 2 at scale -3 gives 3; without `abs` a mirrored object would get negative half sizes.
    shape.HalfSize = glm::abs(_size * scale) / 2.0f;
}

}  // namespace Engine
