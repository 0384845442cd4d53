/*
 * Defines what three modifiers add to the shared clock. One supplies a random sum on request, one
 * looks up the player's rig when it starts, and one holds the creeps still between its start and
 * its end.
 */
#include "match/modifiers/game_modifiers.h"

#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "match/rig/qv_player.h"
#include "match/spawning/creep_factory.h"

namespace Quorvil {

REGISTER_TYPE(MoneyModifier);
REGISTER_TYPE(PlayerDamageModifier);
REGISTER_TYPE(StopCreepsModifier);

void MoneyModifier::Describe(Fields& fields) {
    GameModifierBase::Describe(fields);
    fields.Optional("Min", _min);
    fields.Optional("Max", _max);
}

int MoneyModifier::MoneyToAdd() const {
    return Random::Range(_min, _max);
}

void PlayerDamageModifier::OnStart() {
    // Looked up at each start, since the shared asset may have run before in another scene.
    _player = QVSceneContext::Resolve<QVPlayer>();
}

void StopCreepsModifier::OnStart() {
    _factory = QVProjectContext::Resolve<CreepFactory>();
    _factory->SetMoving(false);
}

void StopCreepsModifier::OnEnd() {
    // Relies on the factory that OnStart stored.
    _factory->SetMoving(true);
}

}  // namespace Quorvil
