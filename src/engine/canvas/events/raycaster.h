#pragma once

#include <vector>

#include "engine/canvas/events/pointer_event.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;

/// Finds what pointers hit, while it is enabled. A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class Raycaster : public Component {
public:
    /// Appends what lies along `event.WorldRay`, in any order.
    virtual void Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) = 0;
    /// The main camera, unless a subclass knows better.
    virtual Camera* EventCamera() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
