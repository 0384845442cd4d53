/*
 * Runs a modifier's clock: Start rewinds it, then Tick adds frame time until the duration is
 * reached and calls OnEnd.
 */
#include "match/modifiers/game_modifier_base.h"

#include "engine/assets/fields.h"

namespace Quorvil {

void GameModifierBase::Describe(Fields& fields) {
    fields.Optional("Name", Name);
    fields.Optional("Duration", Duration).NotNegative();
}

void GameModifierBase::Start() {
    _ended = false;
    Timer.Set(0);
    Percentage.Set(0);
    OnStart();
}

void GameModifierBase::Tick() {
    Timer.Set(Timer.Value() + Time::Delta());
    // A duration of 0 counts as complete at once, which also avoids dividing by it.
    Percentage.Set(Duration > 0 ? Timer.Value() / Duration : 1);
    if (Timer.Value() < Duration) return;
    OnEnd();
    _ended = true;
}

}  // namespace Quorvil
