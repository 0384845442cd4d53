/*
 * Keeps the selection and picks the one hit that a pointer gets, both in the world's own
 * `EventSystem`. The raycasters append to one shared list, which is emptied at the start of each
 * cast.
 */
#include "engine/canvas/events/event_system.h"

#include "engine/canvas/events/pointer_input_module.h"
#include "engine/canvas/events/raycaster.h"
#include "engine/scene/world.h"

namespace Engine {

SceneObject* EventSystem::Selected() {
    return World::Get<EventSystem>()._selected;
}

void EventSystem::SetSelected(SceneObject* object) {
    SceneObject* previous = Selected();
    if (object == previous) return;
    // Stored before the messages go out, so a handler that asks for the selection already sees the
    // new object.
    World::Get<EventSystem>()._selected = object;
    Send(previous, &SelectionHandler::OnDeselect);
    Send(object, &SelectionHandler::OnSelect);
}

PointerInputModule* EventSystem::Module() {
    return World::Get<EventSystem>()._module;
}

RaycastResult EventSystem::Raycast(const PointerEvent& event) {
    auto& self = World::Get<EventSystem>();
    self._results.clear();
    for (Raycaster* raycaster : self._raycasters) raycaster->Raycast(event, self._results);
    if (self._results.empty()) return {};
    // Tuples compare from the left, so the distance, negated to make near hits larger, decides
    // only between equal orders.
    return *std::ranges::max_element(self._results, {}, [](const RaycastResult& hit) {
        return std::tuple(hit.OverWorld, hit.SortingOrder, -hit.Distance);
    });
}

}  // namespace Engine
