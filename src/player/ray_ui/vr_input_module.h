#pragma once

#include <utility>

#include "core/prelude.h"
#include "engine/assets/fields.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/pointer_input_module.h"
#include "player/ray_ui/vr_pointer_event_data.h"

namespace Quorvil {

/// The base for an input module with one pointer along each of any number of controllers. The game's own rigs have
/// modules of their own, and do not use it.
template <std::derived_from<Component> Controller>
class VRInputModule : public PointerInputModule {
public:
    void Describe(Fields& fields) override {
        PointerInputModule::Describe(fields);
        fields.Required("Controllers", Controllers);
    }

    /// Records what that controller points at now.
    void UpdateRaycast(int id) {
        _hits.resize(Controllers.size());
        _hits.at(id) = EventSystem::Raycast(VRPointerEventData(id, RayOf(id)));
    }
    /// As last recorded: infinite and nothing for a miss.
    float HitDistance(int id) const { return id < std::ssize(_hits) ? _hits[id].Distance : Infinity; }
    SceneObject* HitObject(int id) const { return id < std::ssize(_hits) ? _hits[id].Object.Get() : nullptr; }

    std::vector<Ref<Controller>> Controllers;

protected:
    virtual bool WasPressed(const Controller& controller) const = 0;
    virtual bool WasReleased(const Controller& controller) const = 0;
    /// The direction in which to move the selection.
    virtual Vec2 MoveAxes() const { return Vec2(0); }

private:
    void Process() override {
        if (!UpdateSelected()) ProcessNavigation(MoveAxes(), false, false);
        for (int id = 0; id < std::ssize(Controllers); ++id) {
            PointerEvent& event = Aim(VRPointerEventData::FirstPointer + id, RayOf(id));
            ProcessPress(event, WasPressed(*Controllers[id]), WasReleased(*Controllers[id]));
            ProcessMove(event);
            DragKeepingThePress(event);
        }
    }

    /// A hand is never quite still, so a drag must not take the click away.
    void DragKeepingThePress(PointerEvent& event) {
        const Ref<SceneObject> pressTarget = std::exchange(event.PressTarget, event.DragTarget);
        const Ref<SceneObject> clickTarget = event.ClickTarget;
        ProcessDrag(event);
        event.PressTarget = pressTarget;
        event.ClickTarget = clickTarget;
    }

    Ray RayOf(int id) const { return Controllers.at(id)->Object().ForwardRay(); }

    std::vector<RaycastResult> _hits;
};

}  // namespace Quorvil
