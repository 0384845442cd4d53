#pragma once

#include "engine/canvas/events/raycaster.h"

namespace Engine {

/// Lets pointers hit the `Canvas` on its object: the topmost raycast target that faces the ray.
class CanvasRaycaster : public Raycaster {
public:
    void Validate() const override;
    void Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;
};

}  // namespace Engine
