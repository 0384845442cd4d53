#pragma once

#include "combat/creeps/creep_effect.h"
#include "combat/superweapons/i_super_weapon.h"
#include "core/audio/audio_with_volume.h"
#include "engine/motion/tween.h"

namespace Engine {
class Image;
class Sprite;
class Texture;
}  // namespace Engine

namespace Quorvil {

class AoeDamage;
class GameManager;
class UpgradeGraph;
enum class Effect;

/// What the superweapons share: a price, a cooldown that runs only while a wave is fought, and a payload that falls on
/// the aimed point. A strike belongs to its weapon and its objects to the scene, so all of it ends with the level.
class SuperWeapon : public Tracked, public ISuperWeapon {
public:
    void Describe(Fields& fields);
    void Init() override;
    /// Pays without looking at the balance.
    void Shoot(Vec3 point) override;

    /// Shows or hides the weapon's dial on the gun.
    void Set(bool enabled);
    void StartCooldown();
    /// The radius with upgrades.
    float Range() const { return _currentRange; }

    Ref<Quorvil::UpgradeGraph> UpgradeGraph;
    Ref<Sprite> Icon;
    Ref<Texture> RangeIndicator;
    Color IndicatorColor;
    int Cost = 0;
    bool Cooldown = false;  ///< True while it is not ready.

protected:
    SuperWeapon(int cost, Color indicatorColor) : IndicatorColor(indicatorColor), Cost(cost) {}

    /// The radius of the steady ring that marks where the payload will land.
    virtual float MarkedRange() const = 0;
    /// What follows the landing. Both objects are destroyed when it ends.
    virtual Routine Impact(Vec3 point, Ref<SceneObject> explosion, Ref<AoeDamage> area) = 0;

    float Raised(Effect effect, float value) const;
    float Lowered(Effect effect, float value) const;
    bool IsBought(int node) const;
    /// `damage`, and `multiplier` times as much again for each wave so far.
    float DamageThisWave(float damage, float multiplier) const;

    float _range = 3;
    float _aimDuration = 1;  ///< Seconds of the fall.
    CreepEffect _effect;

private:
    void RestartCooldown();
    Routine CoolDown();
    Routine Strike(Vec3 point);
    Routine Fall(Vec3 point);

    Ref<SceneObject> _indicatorPrefab;  ///< Its own projector closes in; that of its first child stays.
    Ref<SceneObject> _rocketPrefab;
    Ref<SceneObject> _explosionPrefab;
    Ref<AoeDamage> _damagePrefab;
    float _height = 0;  ///< Of the indicator's projectors.
    float _rocketStartHeight = 0;
    AudioWithVolume _impactClip;  ///< The whistle of the fall.
    AudioWithVolume _explosionClip;

    float _cooldownDuration = 1;  ///< Seconds of fighting.
    Ref<Image> _cooldownImage;
    Ref<Image> _activeImage;
    Ref<Image> _backgroundImage;

    Ref<GameManager> _game;
    float _currentRange = 0;
    Color _defaultColor;
    RoutineHandle _cooldown;
    Tween _blinkTween;
};

}  // namespace Quorvil
