#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace Engine {

class Rigidbody;

/// A volume that casts and overlaps can find, or a trigger that notices colliders with a `Rigidbody`. It follows its
/// object's pose, scale and layer. Switching it off takes it out of queries at once and reports no exit.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// In the object's own space, as are all sizes.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { Reshape(_center, center); }

    // These work on a collider that is switched off, too.
    const Bounds& WorldBounds() const {
        Refresh();
        return _bounds;
    }
    const Shape& WorldShape() const {
        Refresh();
        return _shape;
    }
    /// A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const { return WorldShape().ClosestPoint(point); }
    Vec3 ClosestPointOnBounds(Vec3 point) const { return WorldBounds().ClosestPoint(point); }
    /// Adds three corners in the world for each triangle of its surface. Round shapes have none.
    virtual void AppendTriangles(std::vector<Vec3>& corners) const {}

protected:
    /// Sets a field on which the shape depends.
    template <class T>
    void Reshape(T& field, T value) {
        if (field == value) return;
        field = value;
        MarkReshaped();
    }
    void MarkReshaped() { _reshaped = true; }

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    void OnEnable() override;
    void OnDisable() override;
    /// Completes a shape whose centre and axes are set. `scale` is the object's, and may be negative.
    virtual void Build(Shape& shape, Vec3 scale) const = 0;

    void Refresh() const {
        if (_reshaped || _poseVersion != Object().PoseVersion()) Rebuild();
    }
    void Rebuild() const;

    mutable Shape _shape;
    mutable Bounds _bounds;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _reshaped = true;
    bool _isTrigger = false;
    Vec3 _center{0};
    Ref<Rigidbody> _body;
    std::uint64_t _serial = 0;  ///< New each time it is switched on, and 0 while it is off.
};

}  // namespace Engine
