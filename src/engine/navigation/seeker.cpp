/*
 * Passes requests on to `NavigationWorld` and keeps the newest handle; answers come in order, so
 * once that one is done no earlier request is waiting.
 */
#include "engine/navigation/seeker.h"

#include "engine/assets/type_registry.h"
#include "engine/navigation/navigation_world.h"
#include "engine/navigation/path_follower.h"
#include "engine/scene/world.h"

namespace Engine {

REGISTER_TYPE(Seeker);

PathHandle Seeker::Enqueue(const PathRequest& request, const Tracked* owner, Callback callback) {
    PathFollower* follower = request.Follow ? Object().Get<PathFollower>() : nullptr;
    _newest = World::Get<NavigationWorld>().Request(request, follower, owner, std::move(callback));
    return _newest;
}

}  // namespace Engine
