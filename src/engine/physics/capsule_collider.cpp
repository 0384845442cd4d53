/*
 * Turns a radius and a tip-to-tip height into a capsule in the world, whatever the signs of the
 * scale.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/assets/fields.h"

namespace Engine {

REGISTER_TYPE(CapsuleCollider);

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("Radius", _radius).Positive();
    fields.Optional("Height", _height).NotNegative();
}

void CapsuleCollider::Build(Shape& shape, Vec3 scale) const {
    const Vec3 size = glm::abs(scale * Vec3(_radius, _height, _radius));
    shape.Type = Shape::Kind::Capsule;
    shape.Radius = std::max(size.x, size.z);
    // Height 2 and radius 0.5 leave 0.5. Height 0.5 would leave -0.25, so it stops at 0, a sphere.
    shape.HalfSize.y = std::max(size.y / 2 - shape.Radius, 0.0f);
}

}  // namespace Engine
