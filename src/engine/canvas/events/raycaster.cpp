/*
 * Lists a raycaster with the event system while it is enabled. The list holds raw pointers, so an
 * entry must go before its raycaster does.
 */
#include "engine/canvas/events/raycaster.h"

#include "engine/canvas/events/event_system.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace Engine {

Camera* Raycaster::EventCamera() const {
    return Camera::Main();
}

void Raycaster::OnEnable() {
    World::Get<EventSystem>()._raycasters.push_back(this);
}

void Raycaster::OnDisable() {
    std::erase(World::Get<EventSystem>()._raycasters, this);
}

}  // namespace Engine
