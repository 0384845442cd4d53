#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

class Raycaster;

struct RaycastResult {
    Ref<SceneObject> Object;  ///< Nothing for a miss.
    Ref<Raycaster> Source;
    float Distance = Infinity;
    Vec3 WorldPosition{0};
    Vec3 WorldNormal{0};
    /// A hit on what is drawn over the world beats every other. Then higher orders win, and then nearer hits.
    bool OverWorld = false;
    int SortingOrder = 0;
};

/// The state of one pointer, kept from frame to frame and shown to the handlers of its events.
struct PointerEvent {
    int Pointer = 0;
    Ray WorldRay;
    RaycastResult Hit;
    Vec2 ScrollDelta{0};
    /// The hit object and all above it, from the root down.
    std::vector<Ref<SceneObject>> Hovered;

    Ray PressRay;
    RaycastResult PressHit;
    Ref<SceneObject> PressTarget;
    Ref<SceneObject> ClickTarget;  ///< Nothing once the press can no longer become a click.
    Ref<SceneObject> DragTarget;
    bool Dragging = false;
    /// Presses of the same object in quick succession.
    int ClickCount = 0;
    double PressTime = 0;
    Ref<SceneObject> LastPressed;
};

}  // namespace Engine
