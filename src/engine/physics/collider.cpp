/*
 * Caches a collider's world shape and bounds until its object's pose or one of its fields changes,
 * and lists it with the `PhysicsWorld` while it is switched on.
 */
#include "engine/physics/collider.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace Engine {

void Collider::Describe(Fields& fields) {
    fields.Optional("IsTrigger", _isTrigger);
    fields.Optional("Center", _center);
}

void Collider::SetTrigger(bool isTrigger) {
    if (isTrigger == _isTrigger) return;
    const bool listed = _serial != 0;
    // `Remove` and `Add` choose their list by the flag, so it has to change between them.
    if (listed) OnDisable();
    _isTrigger = isTrigger;
    if (listed) OnEnable();
}

void Collider::OnEnable() {
    _body = Object().GetInParents<Rigidbody>();
    World::Get<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    World::Get<PhysicsWorld>().Remove(*this);
}

void Collider::Rebuild() const {
    const SceneObject& object = Object();
    // Starts from a fresh shape, as `Build` sets just the fields of its kind.
    _shape = {.Axes = glm::mat3_cast(object.Rotation())};
    _shape.Center = object.Position() + _shape.Axes * (object.Scale() * _center);
    Build(_shape, object.Scale());
    _bounds = _shape.WorldBounds();
    _poseVersion = object.PoseVersion();
    _reshaped = false;
}

}  // namespace Engine
