#pragma once

#include "combat/projectiles/base_projectile.h"

namespace Engine {
class Light;
class ParticleSystem;
}  // namespace Engine

namespace Quorvil {

/// The electric tower's bolt. It passes through everything, and its trigger shocks each ground creep on the way.
class ElectricProjectile : public BaseProjectile {
public:
    void Describe(Fields& fields) override;
    void OnSpawn() override;
    void OnDespawn() override { _fadeRoutine.Stop(); }
    void Tick() override { MoveInDirection(); }

    /// Notes the present brightness as the one to fade from.
    void Init();
    /// After `FadeDelay` the bolt fades for `FadeDuration`, and then goes back to its pool.
    void StartFade();

    std::vector<Ref<ParticleSystem>> Particles;
    Ref<Engine::Light> Light;  ///< Optional.
    float FadeDuration = 0;
    float FadeDelay = 2;

private:
    void OnHit(IAttackable*, Vec3) override {}
    void OnTriggerEnter(Collider& other) override;
    Routine Fade();
    void SetFaded(float share);

    bool _captured = false;
    std::vector<Color> _startColor;
    float _startIntensity = 0;
    RoutineHandle _fadeRoutine;
};

}  // namespace Quorvil
