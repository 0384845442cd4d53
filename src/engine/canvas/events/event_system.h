#pragma once

#include <vector>

#include "engine/canvas/events/handlers.h"
#include "engine/canvas/events/pointer_event.h"
#include "engine/scene/component.h"

namespace Engine {

class PointerInputModule;

/// Knows the raycasters and the selected object, and delivers events. Every world has one; it needs no scene object.
class EventSystem {
public:
    /// The control that was pressed last, until a press elsewhere. It stays selected when it is hidden.
    static SceneObject* Selected();
    static void SetSelected(SceneObject* object);

    /// The scene's input module, enabled or not; nothing when it has none.
    static PointerInputModule* Module();

    /// The best hit of all raycasters.
    static RaycastResult Raycast(const PointerEvent& event);
    static RaycastResult Raycast(const Ray& ray) { return Raycast(PointerEvent{.WorldRay = ray}); }

    /// The nearest object at or above `object` with an active and enabled `Handler`.
    template <class Handler>
    static SceneObject* FindHandler(SceneObject* object) {
        for (; object; object = object->Parent()) {
            for (const auto& component : object->Components()) {
                if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return object;
            }
        }
        return nullptr;
    }

    /// Calls the object's handlers: `Send(object, &PointerClickHandler::OnPointerClick, event)`. They are chosen first,
    /// so a button's sound still plays when its action hides it.
    template <class Handler, class... Parameters, class... Arguments>
    static void Send(SceneObject* object, void (Handler::*call)(Parameters...), const Arguments&... arguments) {
        if (!object) return;
        std::vector<Ref<Handler>> handlers;
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            if (handler && component->IsActiveAndEnabled()) handlers.emplace_back(handler);
        }
        for (const Ref<Handler>& handler : handlers) {
            if (handler) Guarded(object, [&] { (handler.Get()->*call)(arguments...); });
        }
    }

private:
    friend class PointerInputModule;
    friend class Raycaster;

    Ref<SceneObject> _selected;
    Ref<PointerInputModule> _module;
    std::vector<Raycaster*> _raycasters;
    std::vector<RaycastResult> _results;
};

}  // namespace Engine
