/*
 * Holds a box by its full, unscaled edge lengths; a new size marks the shape stale, to be rebuilt
 * on next use.
 */
#pragma once

#include "engine/physics/collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    void AppendTriangles(std::vector<Vec3>& corners) const override;

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { Reshape(_size, size); }

private:
    void Build(Shape& shape, Vec3 scale) const override;

    Vec3 _size{1};
};

}  // namespace Engine
