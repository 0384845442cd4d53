#pragma once

#include "combat/superweapons/corrosion_bomb.h"
#include "combat/superweapons/rocker_strike.h"

namespace Engine {
class Projector;
}

namespace Quorvil {

class IInput;
class QVPlayer;
class ShipController;
class SuperweaponChargeOverlay;

/// Sits on the level's rig. A superweapon's button picks the ground that the gun points at, holding it charges, and
/// releasing it fully charged fires.
class SuperWeaponController : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(IInput* input, QVPlayer* player);

    /// Restarts the cooldown of each weapon that the player has.
    void StartCooldown();
    bool CheckCharge(float charge) const { return charge >= _chargeTime; }
    /// Gives up the shot that is being charged.
    void ResetCharge();

    RockerStrike Strike;
    Quorvil::CorrosionBomb CorrosionBomb;
    bool UsedSuperweapon = false;

private:
    struct ButtonState {
        bool Start;
        bool Pressed;
        bool End;
    };

    void Update() override;
    void Operate(SuperWeapon& weapon, bool enabled, ButtonState button);
    void TrySelect(SuperWeapon& weapon);
    void Charge();
    void Fire();

    float _chargeTime = 1;  ///< Seconds of holding.
    AudioWithVolume _fireAssistance;

    Ref<IInput> _input;
    Ref<QVPlayer> _player;
    Ref<GameManager> _game;
    Ref<ShipController> _ship;
    Ref<SuperweaponChargeOverlay> _overlay;
    Ref<Projector> _rangeIndicator;

    Ref<SuperWeapon> _selected;  ///< The weapon that is being charged.
    float _charge = 0;           ///< Seconds.
    Vec3 _point{0};              ///< Aimed at when the charge began.
    bool _init = false;
};

}  // namespace Quorvil
