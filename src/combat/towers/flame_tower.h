#pragma once

#include "combat/creeps/creep_effect.h"
#include "combat/towers/tower_base.h"

namespace Engine {
class ParticleSystem;
}

namespace Quorvil {

class FlamethrowerDamageZone;

/// Burns every ground creep in front of it for as long as it aims. Its `Damage` is per second.
class FlameTower : public TowerBase {
public:
    void Describe(Fields& fields) override;
    void OnBuildStart() override { SetEmission(false); }
    void OnDestroyStart() override { SetEmission(false); }
    void OnJammed() override { SetEmission(false); }
    std::string GetStats() const override;

    bool Attack() const { return _attack; }
    void SetAttack(bool attack);
    /// Switches the flames and their sound.
    void SetEmission(bool on);
    bool IsEmitting() const { return _emission; }

    Ref<FlamethrowerDamageZone> DamageZone;
    std::vector<Ref<ParticleSystem>> Flames;  ///< All that are among its children.
    CreepEffect DotEffect;
    float TickDuration = 0.3f;

private:
    void Awake() override;
    void GetParameters() override;
    void OnSetup() override;
    void Update() override;
    void Aim() override;
    void FadeSound(bool on);
    Routine Fade(float from, float to, float duration);

    RoutineHandle _fadeRoutine;
    bool _attack = false;
    bool _emission = false;
    float _c = 0;  ///< Seconds of aiming since the last dose of damage.
};

}  // namespace Quorvil
