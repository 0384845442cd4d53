/*
 * Runs the rig's flat-screen mode and supplies the walking for a headset. `Update` tries
 * `InitNonVR` every frame; once the mode is enabled, that fetches the input, moves both hands to
 * the camera and takes the cursor, and `_nonVr` then marks it as done. From there `UpdateNonVR`
 * turns input into flight and look. Flying and walking both end in `MoveWithinZone`, while
 * `VRMove` and `SyncCameraPositions` are left for deriving classes to call.
 */
#include "player/base_player.h"

#include "core/context/qv_project_context.h"
#include "core/save/save_manager.h"
#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "player/controller_line.h"
#include "player/controllers/xr_controller_model.h"
#include "player/haptics/i_vibration.h"
#include "player/input/qv_non_vr_input.h"

namespace Quorvil {
namespace {

constexpr float MaxPitch = 80;

void CaptureCursor(bool captured) {
    Input::SetCursorLocked(captured);
    Input::SetCursorVisible(!captured);
}

}  // namespace

REGISTER_TYPE(BasePlayer);

void BasePlayer::Describe(Fields& fields) {
    fields.Required("MainCamera", _mainCamera);
    fields.Required("UiCamera", _uiCamera);
    fields.Required("LeftController", _leftController);
    fields.Required("RightController", _rightController);
    fields.Optional("CanMove", CanMove);
    fields.Optional("Speed", _speed).Positive();
    fields.Optional("HorizontalZoneSize", _horizontalZoneSize).NotNegative();
    fields.Optional("Height", _height);
    fields.Optional("VerticalZoneSize", _verticalZoneSize);
}

SceneObject& BasePlayer::CameraTransform() const {
    return _mainCamera->Object();
}

SceneObject& BasePlayer::UICameraTransform() const {
    return _uiCamera->Object();
}

bool BasePlayer::PrimaryHand() const {
    // Others ask before the rig has started.
    return !SaveManager || SaveManager->Settings.RightHand();
}

void BasePlayer::Awake() {
    LeftModel = _leftController->GetInChildren<XRControllerModel>();
    RightModel = _rightController->GetInChildren<XRControllerModel>();
    LeftLine = _leftController->Get<ControllerLine>();
    RightLine = _rightController->Get<ControllerLine>();
}

void BasePlayer::Start() {
    Vibration = QVProjectContext::Resolve<IVibration>();
    SaveManager = QVProjectContext::Resolve<Quorvil::SaveManager>();
    // `Look` replaces the local rotation, so the turn the rig was placed with is kept here to
    // build on.
    _startRot = Object().LocalRotation();
}

void BasePlayer::Update() {
    InitNonVR();
    UpdateNonVR();
}

void BasePlayer::SetLine(Hand hand) {
    LeftLine->SetActive(hand == Hand::Both || hand == Hand::Left, true);
    RightLine->SetActive(hand == Hand::Both || hand == Hand::Right, true);
}

void BasePlayer::InitModels(XRDevice device) {
    for (const auto& model : Object().GetAllInChildren<XRControllerModel>(Inactive::Include)) model->Init(device);
}

void BasePlayer::InitNonVR() {
    if (!QVProjectContext::IsNonVREnabled() || _nonVr) return;
    if (!Input) Input = QVProjectContext::Resolve<IInput>();
    _nonVr = &dynamic_cast<QVNonVRInput&>(*Input);

    for (SceneObject* hand : {_leftController.Get(), _rightController.Get()}) {
        hand->SetParent(&CameraTransform());
        hand->SetLocalPosition(Vectors::Zero);
        hand->SetLocalRotation(NoRotation);
    }
    _leftController->SetActive(false);
    Object().SetPosition({Position().x, _height, Position().z});
    // Starts from the camera's present pitch, so that the first `Look` does not jerk. An angle of
    // 350 is -10 from 0, which gives 10 degrees up.
    _mouseLook.y = -DeltaAngle(0, CameraTransform().LocalEulerAngles().x);
    CaptureCursor(true);
}

void BasePlayer::UpdateNonVR() {
    if (!_nonVr) return;
    const Vec3 direction{Input->Horizontal().x, Input->Vertical(), Input->Horizontal().y};
    // Turned by the object, not by the camera, so the camera's pitch does not steer the flight.
    MoveWithinZone(Position() + Object().Rotation() * direction * (Time::RealDelta() * _speed), _verticalZoneSize.x);
    Look();

    if (Engine::Input::WentDown(MouseButton::Left)) CaptureCursor(true);
    if (Engine::Input::WentDown(Key::Tab)) CaptureCursor(false);
}

void BasePlayer::Look() {
    const float smoothing = _nonVr->MouseSmoothing;
    // Spreads a movement over several frames. With a smoothing of 2 and a sensitivity of 1, a
    // single input of 1 adds 1, then 0.5, then 0.25, nearing 2 in all. The smoothing must not be
    // 0, as it is a divisor.
    _smoothV = Lerp(_smoothV, Input->Look() * (_nonVr->CurrentSensitivity() * smoothing), 1 / smoothing);
    _mouseLook += _smoothV;
    // The sum itself is limited, so after pushing past the limit the view turns back at once.
    _mouseLook.y = Clamp(_mouseLook.y, -MaxPitch, MaxPitch);

    CameraTransform().SetLocalRotation(AngleAxis(-_mouseLook.y, Vectors::Right));
    Object().SetLocalRotation(_startRot * AngleAxis(_mouseLook.x, Vectors::Up));
}

void BasePlayer::VRMove() {
    // `Input` is used unchecked here, so it must be set before a deriving class calls this.
    const Vec3 direction{Input->Horizontal().x, 0, Input->Horizontal().y};
    MoveWithinZone(Position() + Flat(CameraTransform().Rotation() * direction) * (Time::Delta() * _speed), 0);
}

void BasePlayer::MoveWithinZone(Vec3 position, float minHeight) {
    if (!CanMove) return;
    // Each axis is limited alone: with a zone of 6.5, x = 8 and z = 2 become 6.5 and 2, so the
    // player slides along the edge.
    const Bounds zone{{-_horizontalZoneSize, minHeight, -_horizontalZoneSize},
                      {_horizontalZoneSize, _verticalZoneSize.y, _horizontalZoneSize}};
    Object().SetPosition(zone.ClosestPoint(position));
}

void BasePlayer::SyncCameraPositions() {
    UICameraTransform().SetPose(CameraTransform().Position(), CameraTransform().Rotation());
}

}  // namespace Quorvil
