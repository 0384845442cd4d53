#pragma once

#include "core/prelude.h"
#include "engine/scene/timers.h"

namespace Quorvil {

/// A gun point of the drone gun or of an enemy drone.
class BaseWeapon : public Component {
public:
    /// `baseHp` grown by `multiplier` of itself for each wave.
    static float GetDamage(float baseHp, float multiplier, int waveIndex);

    void Describe(Fields& fields) override;
    void PlayMuzzle();

private:
    void Start() override;

    Ref<SceneObject> _muzzle;
    int _muzzleFlashDuration = 30;  ///< Milliseconds.
    TimerHandle _hide;
};

}  // namespace Quorvil
