#pragma once

#include "core/context/device_detector.h"
#include "core/execution_order.h"
#include "core/input/i_input.h"
#include "player/hand.h"

namespace Engine {
class Camera;
}

namespace Quorvil {

class ControllerLine;
class IVibration;
class QVNonVRInput;
class SaveManager;
class XRControllerModel;

/// What the level's rig and the menus' have in common: a head, two hands, and free movement. Its object is the middle
/// of the play area's floor in a headset, and the eye on a flat screen.
class BasePlayer : public Component {
public:
    void Describe(Fields& fields) override;

    virtual bool Paused() const { return false; }

    Camera& MainCamera() const { return *_mainCamera; }
    Camera& UICamera() const { return *_uiCamera; }
    SceneObject& CameraTransform() const;
    SceneObject& UICameraTransform() const;
    /// Of the eye, when the flat-screen mode begins.
    float Height() const { return _height; }
    /// Nothing in a headset.
    QVNonVRInput* NonVRInput() const { return _nonVr; }
    /// True for the right hand.
    bool PrimaryHand() const;

    /// Shows that hand's laser and reticle, and hides the other's.
    void SetLine(Hand hand);

    Ref<DeviceDetector> Detector;
    Ref<IInput> Input;  ///< Nothing until the choice between headset and flat screen is made.
    Ref<IVibration> Vibration;
    Ref<Quorvil::SaveManager> SaveManager;
    Ref<XRControllerModel> LeftModel;
    Ref<XRControllerModel> RightModel;
    Ref<ControllerLine> LeftLine;
    Ref<ControllerLine> RightLine;
    bool CanMove = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    /// On a flat screen, once: puts both hands at the eye, looking along it, so that all aim where the crosshair is.
    virtual void InitNonVR();
    /// On a flat screen: flies and looks, in real time.
    virtual void UpdateNonVR();
    /// Walks where the head looks, at one height.
    void VRMove();
    void SyncCameraPositions();
    void InitModels(XRDevice device);

private:
    int Order() const override { return ExecutionOrder::Rigs; }

    void Look();
    void MoveWithinZone(Vec3 position, float minHeight);

    Ref<Camera> _mainCamera;
    Ref<Camera> _uiCamera;
    Ref<SceneObject> _leftController;
    Ref<SceneObject> _rightController;
    float _speed = 5;
    float _horizontalZoneSize = 6.5f;  ///< Either way from the world's origin.
    float _height = 1;
    Vec2 _verticalZoneSize{0.3f, 3};

    Ref<QVNonVRInput> _nonVr;
    Vec2 _mouseLook{0};  ///< Degrees to the right and up.
    Vec2 _smoothV{0};
    Quat _startRot = NoRotation;
};

}  // namespace Quorvil
