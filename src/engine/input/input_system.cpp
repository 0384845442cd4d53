/*
 * Hands each input phase's fresh state to `Updated`, once `BeginFrame` has advanced it.
 */
#include "engine/input/input_system.h"

#include "engine/scene/world.h"

namespace Engine {

InputSystem::InputSystem() {
    World::On(Phase::Input).Subscribe(this, [this] {
        State.BeginFrame();
        Updated.Emit(State);
    });
}

}  // namespace Engine
