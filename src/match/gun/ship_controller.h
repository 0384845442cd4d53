#pragma once

#include <string>
#include <vector>

#include "combat/i_attackable.h"
#include "core/prelude.h"
#include "engine/base/observable.h"
#include "match/gun/gun_charge.h"

namespace Engine {
class AudioSource;
class Material;
class Renderer;
}  // namespace Engine

namespace Quorvil {

class BaseWeapon;
class GameManager;
class GunDisplay;
class IInput;
class QVInputModule;
class QVPlayer;
class UpgradeGraph;

/// The drone gun in the player's hand. A short press of the trigger fires a shot and a long one charges a splash shot.
/// Both cost energy; running out overheats the gun until it is full again.
class ShipController : public Component, public IAttackable {
public:
    void Describe(Fields& fields) override;
    /// The gun does nothing until the rig has called this.
    void Initialize();

    /// Follows a hand, with the turn smoothed in scaled time and the roll limited.
    void UpdatePosition(const SceneObject& root, float delta);
    /// Blinks the notice, once until the trigger is next released.
    void ShowUpgradeRequired();

    float CurrentHp() const override { return 0; }
    /// Any hit empties and overheats the gun and restarts the superweapons' cooldowns.
    void ApplyDamage(float amount, float shieldMultiplier, bool fromPlayer) override;
    void ApplyEffect(const CreepEffect& effect) override {}
    void ApplyHeal(float amount) override {}

    /// The capacity with upgrades.
    float EnergyAmount() const { return _energyAmount; }
    /// Whether holding the trigger charges a shot.
    bool IsAlternativeEnabled() const { return _alternativeEnabled; }
    /// The upgraded values of the gun and the superweapons, for developers.
    std::string DebugReadOut() const;

    Ref<UpgradeGraph> Upgrades;
    Ref<SceneObject> ShipModel;  ///< What enemy drones aim at.
    Ref<Renderer> ShipRenderer;
    Ref<Material> NormalMaterial;
    Ref<Material> TransparentMaterial;

    // Before upgrades.
    float ShootRate = 0.5f;  ///< Seconds between shots.
    float Damage = 0;
    float Energy = 100;
    float EnergyPerShot = 5;
    float EnergyRestoreRate = 10;  ///< A second.

    Observable<float> CurrentEnergy;
    Observable<bool> Overheat;

private:
    void Update() override;
    void OnDisable() override { AbandonPress(); }
    void ReadUpgrades();
    void OnEnergyChanged(float energy);
    void RestoreEnergy();
    void ReadTrigger();
    void HoldTrigger();
    void ReleaseTrigger();
    void RefundCharge();
    void AbandonPress();
    void EndPress();
    bool CanFire() const;
    Vec3 AimPoint() const;
    float DamageThisWave(float damage) const;
    void TryShoot(Vec3 point);
    void ShootAlternative(Vec3 point);
    IInput& Controls() const;

    float _rotationDampening = 10;
    LayerMask _raycastMask;
    std::vector<Ref<BaseWeapon>> _weapons;  ///< The gun points that take turns.
    Ref<BaseWeapon> _alternativeWeapon;     ///< The nose, which every shot leaves from.
    float _alternativeThreshold = 0.3f;     ///< Seconds of holding after which a press is a charge.
    float _maxDamage = 0;                   ///< Of the charged shot.
    GunCharge _charge;

    // With upgrades.
    float _damage = 0;
    float _fireRate = 0;
    float _energyAmount = 0;
    float _cooldownRestore = 0;
    float _energyConsumption = 1;
    bool _alternativeEnabled = false;

    Ref<GameManager> _game;
    Ref<QVPlayer> _player;
    Ref<QVInputModule> _inputModule;
    Ref<GunDisplay> _display;
    Ref<AudioSource> _source;

    std::size_t _lastShootWeapon = 0;
    float _shootTimer = 0;  ///< Seconds since the last shot.
    float _clickTimer = 0;  ///< Seconds for which the trigger has been held.
    bool _wasShootPressed = false;
    bool _playedError = false;
    bool _init = false;
};

}  // namespace Quorvil
