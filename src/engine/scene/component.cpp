/*
 * Passes a component's requests on to the world's lifecycle, scene graph and routine scheduler,
 * keeping only flags here that spare needless calls.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/world.h"

namespace Engine {

std::string Component::DebugName() const {
    return _object ? fmt::format("{} ({})", _object->DebugName(), Tracked::DebugName()) : Tracked::DebugName();
}

void Component::SetEnabled(bool enabled) {
    // Before the component wakes only the flag changes, and setting the value it already has does
    // nothing.
    if (std::exchange(_enabled, enabled) != enabled && _awake) World::Get<Lifecycle>().Refresh(*this);
}

void Component::Destroy() {
    World::Get<SceneGraph>().Doom(*this);
}

RoutineHandle Component::Run(Routine routine) {
    if (!_object->IsActive()) {
        Log::Warning("{}: a routine cannot start on an inactive object", DebugName());
        return {};
    }
    _ranRoutines = true;
    return World::Get<RoutineScheduler>().Run(this, std::move(routine), RoutineTask::Host::Component);
}

void Component::StopAllRoutines() {
    // The flag spares the scheduler a call when nothing has run since the last stop; `Run` sets it
    // again.
    if (std::exchange(_ranRoutines, false)) World::Get<RoutineScheduler>().StopHostedBy(*this);
}

void SendTriggerEnter(SceneObject& object, Collider& other) {
    // The trigger hooks are private, and `Lifecycle` is a friend that can reach them.
    Lifecycle::SendTrigger(object, other, true);
}

void SendTriggerExit(SceneObject& object, Collider& other) {
    Lifecycle::SendTrigger(object, other, false);
}

}  // namespace Engine
