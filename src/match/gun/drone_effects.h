#pragma once

#include <vector>

#include "core/prelude.h"

namespace Engine {
class Animator;
class ParticleSystem;
class Renderer;
}  // namespace Engine

namespace Quorvil {

/// What the drone gun shows of its own accord: lights that flare while it moves, a recoil, and sparks after a hit.
class DroneEffects : public Component {
public:
    void Describe(Fields& fields) override;

    void StartDroneHitEffectDuration();
    void Recoil();

private:
    void Start() override;
    Routine Sputter();
    void SetSparks(bool emitting);
    Routine WatchMovement();
    Routine SwitchLights(bool moving);

    Ref<Renderer> _ship;
    Color _normalColor;            ///< Of its lights at rest,
    Color _enabledColor;           ///< and in motion.
    float _enableDuration = 0.3f;  ///< Seconds from one to the other.
    Ref<Animator> _animator;       ///< Has the trigger "Shoot".
    Ref<SceneObject> _droneHitEffect;
    float _droneHitEffectDuration = 3;  ///< Seconds.
    std::vector<Ref<ParticleSystem>> _droneHitParticles;
};

}  // namespace Quorvil
