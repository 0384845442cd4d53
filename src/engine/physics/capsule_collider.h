#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// Lies along its object's up axis.
class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }
    /// From tip to tip. Below twice the radius the capsule is a sphere.
    float Height() const { return _height; }
    void SetHeight(float height) { Reshape(_height, height); }

private:
    void Build(Shape& shape, Vec3 scale) const override;

    float _radius = 0.5f;
    float _height = 1;
};

}  // namespace Engine
