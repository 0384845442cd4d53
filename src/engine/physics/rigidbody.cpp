/*
 * When a body awakes, looks up the `Rigidbody` of the colliders beneath it anew, since they
 * otherwise look just when switched on.
 */
#include "engine/physics/rigidbody.h"

#include "engine/assets/type_registry.h"
#include "engine/physics/collider.h"

namespace Engine {

REGISTER_TYPE(Rigidbody);

void Rigidbody::Awake() {
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>()) {
        collider->_body = collider->Object().GetInParents<Rigidbody>();
    }
}

}  // namespace Engine
