/*
 * Describes a sphere by one positive radius and builds its shape from the largest scaled axis: 0.5
 * under (1, -3, 2) gives 1.5.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/assets/fields.h"

namespace Engine {

REGISTER_TYPE(SphereCollider);

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("Radius", _radius).Positive();
}

void SphereCollider::Build(Shape& shape, Vec3 scale) const {
    const Vec3 radii = glm::abs(scale * _radius);
    shape.Type = Shape::Kind::Sphere;
    shape.Radius = std::max({radii.x, radii.y, radii.z});
}

}  // namespace Engine
