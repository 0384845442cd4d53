#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// Stays round under an uneven scale, by taking the largest axis.
class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }

private:
    void Build(Shape& shape, Vec3 scale) const override;

    float _radius = 0.5f;
};

}  // namespace Engine
