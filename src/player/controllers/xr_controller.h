/*
 * Gives one hand's controller a polled interface. Connecting a device fills three maps with
 * handlers, `Update` refreshes these, and the queries read the maps without asking the device
 * again. Only the vibration calls go straight to it.
 */
#pragma once

#include <map>

#include "core/prelude.h"
#include "player/controllers/axis_handlers.h"
#include "player/controllers/button_handler.h"

namespace Quorvil {

/// The buttons and axes of the controller that its object's `PoseTracker` follows, by the names that the device
/// gives them. What the device lacks reads as at rest.
class XRController : public Component {
public:
    // The names are matched against the device's feature names, ignoring case, so renaming an
    // enumerator cuts it off from its control. The order is free, but explicit values would break
    // the parsing.
    enum class Button {
        None,
        PrimaryButton,
        PrimaryTouch,
        SecondaryButton,
        SecondaryTouch,
        GripButton,
        TriggerButton,
        MenuButton,
        Primary2DAxisClick,
        Primary2DAxisTouch,
        Secondary2DAxisClick,
        Secondary2DAxisTouch,
    };
    enum class Axis1D { Trigger, Grip, IndexTouch, ThumbTouch };
    enum class Axis2D { Primary2DAxis, Secondary2DAxis };

    void Validate() const override;

    // Also false before a suitable device has been found and while the component is disabled.
    bool Can(Button button) const { return _buttonHandlers.contains(button); }
    bool Get(Button button) const;
    bool GetDown(Button button) const;
    bool GetUp(Button button) const;
    bool GetClick(Button button) const;

    float Get(Axis1D axis) const;
    bool GetDown(Axis1D axis) const;
    // True for the same updates as `GetClick`: both mark the fall from beyond the press point.
    bool GetUp(Axis1D axis) const;
    bool GetClick(Axis1D axis) const;
    bool GetPressed(Axis1D axis) const;
    Vec2 Get(Axis2D axis) const;

    void Vibrate(float amount, float duration) const { _controller.Vibrate(amount, duration); }
    void StopVibration() const { _controller.StopVibration(); }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void OnDeviceConnected(HandController device);
    void AddHandler(const ControllerFeature& usage);

    HandSide _hand = HandSide::RightHand;
    HandController _controller;
    // The handlers refer to the features of `_controller`, so they are rebuilt whenever it
    // changes.
    std::map<Button, ButtonHandler> _buttonHandlers;
    std::map<Axis1D, Axis1dHandler> _axis1DHandlers;
    std::map<Axis2D, Axis2dHandler> _axis2DHandlers;
};

}  // namespace Quorvil
