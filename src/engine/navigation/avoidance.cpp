/*
 * Writes its own enabled state straight into the flag of its object's follower.
 */
#include "engine/navigation/avoidance.h"

#include "engine/assets/type_registry.h"
#include "engine/navigation/path_follower.h"

namespace Engine {

REGISTER_TYPE(Avoidance);

void Avoidance::Apply(bool avoids) {
    Object().Require<PathFollower>()._avoids = avoids;
}

}  // namespace Engine
