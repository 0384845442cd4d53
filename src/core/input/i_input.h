#pragma once

#include "core/prelude.h"
#include "engine/xr/ovr_input.h"

namespace Quorvil {

/// The player's buttons, sticks and haptics, whatever the device. Readings are polled: one that ends in Down, Up, Start
/// or End is true only in the frame of the change, the others for as long as the button is held.
class IInput {
public:
    virtual ~IInput() = default;

    virtual bool AnyDown(OVRInput::Controller controller) const = 0;
    virtual bool AnyPressed(OVRInput::Controller controller) const = 0;

    virtual bool TeleportPressedLeft() const = 0;
    virtual bool TeleportStartLeft() const = 0;
    virtual bool TeleportEndLeft() const = 0;
    virtual bool TeleportPressedRight() const = 0;
    virtual bool TeleportStartRight() const = 0;
    virtual bool TeleportEndRight() const = 0;

    virtual bool Shoot() const = 0;
    virtual bool ShootUp() const = 0;
    virtual bool ShootDown() const = 0;
    virtual bool Select() const = 0;
    virtual bool SelectUp() const = 0;
    virtual bool SelectDown() const = 0;

    virtual bool SuperWeaponOneStart() const = 0;
    virtual bool SuperWeaponOneEnd() const = 0;
    virtual bool SuperWeaponOnePressed() const = 0;
    virtual bool SuperWeaponTwoStart() const = 0;
    virtual bool SuperWeaponTwoEnd() const = 0;
    virtual bool SuperWeaponTwoPressed() const = 0;

    /// Sideways and forwards.
    virtual Vec2 Horizontal() const = 0;
    virtual float Vertical() const = 0;
    virtual Vec2 Look() const = 0;

    /// Called by each rig as it starts.
    virtual void Initialize() = 0;
    /// Raises the signals. Only the level's rig calls it, once a frame.
    virtual void Tick() = 0;
    virtual void SetPrimaryHand(bool primaryHand) {}

    // Frequency and amplitude run from 0 to 1; the duration is in real time.
    virtual void SetVibration(float frequency, float amplitude, bool rightHand) {}
    virtual void StartVibrationImpulse(float frequency, float amplitude, float duration, bool rightHand) {}
    virtual void DisableVibration(bool rightHand) {}

    Signal<> RotateLeft;
    Signal<> RotateRight;
    Signal<> Pause;
    Signal<> SelectClick;
    Signal<> SuperWeaponOne;
    Signal<> SuperWeaponTwo;
};

}  // namespace Quorvil
