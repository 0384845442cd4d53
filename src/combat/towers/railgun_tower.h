#pragma once

#include "combat/towers/tower_base.h"
#include "engine/base/curve.h"

namespace Engine {
class Animator;
class LineRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Quorvil {

class Laser;

/// Fires a level beam through its target and all that stands in line with it. It cannot turn while the beam lasts.
class RailgunTower : public TowerBase {
public:
    void Describe(Fields& fields) override;
    void OnBuildStart() override { SetFlash(false); }
    std::string GetStats() const override;

    float ShootRate = 0.3f;     ///< Seconds from the end of one shot to the next.
    float TickDuration = 0.2f;  ///< Seconds between the doses of `Damage`.
    Ref<SceneObject> Muzzle;
    Ref<SceneObject> HitEffect;
    float MainTextureLength = 1;  ///< Repeats in a metre of beam.
    float NoiseTextureLength = 1;

private:
    void Awake() override;
    void GetParameters() override;
    void OnSetup() override;
    void Update() override;
    void Aim() override;
    void Shoot();
    Routine Shot();
    void UpdateLaser();
    void ShowBeam();
    void SetFlash(bool on);

    Ref<SceneObject> _muzzleEffect;
    float _shootDelay = 0.05f;
    float _shotDuration = 1;
    float _fadeDuration = 0;
    float _baseWidth = 0.015f;
    /// The beam's width and loudness over the shot.
    Curve _widthCurve = Curve::Smooth({{0, 0.2f}, {0.2f, 1.1f}, {0.6f, 0.5f}, {1, 0.1f}});
    float _distanceAfterFirstHit = 0.5f;
    float _minDistance = 5;

    Ref<Laser> _laser;
    Ref<Animator> _animator;
    Ref<LineRenderer> _line;
    std::vector<Ref<ParticleSystem>> _flashSystems;
    float _timer = 0;
    bool _canAim = true;
};

}  // namespace Quorvil
