/*
 * Drives a rig whose one active laser follows the hand that pressed a button. Start sets the fade
 * to 1 and waits for the VR check; Initialize then resolves the input, sets up lines, models and
 * the input module, and fades in. Update does nothing until then, since reading the hands needs
 * Input.
 */
#include "player/ui_player.h"

#include "core/context/qv_project_context.h"
#include "core/scenes/vr_fader.h"
#include "engine/assets/fields.h"
#include "player/controller_line.h"
#include "player/controllers/xr_controller_model.h"
#include "player/menu_pointer_module.h"

namespace Quorvil {

REGISTER_TYPE(UIPlayer);

void UIPlayer::Describe(Fields& fields) {
    BasePlayer::Describe(fields);
    fields.Optional("InputModule", _inputModule);
    fields.Required("Hands", _hands);
    fields.Optional("HideAll", _hideAll);
    fields.Optional("LineColor", _lineColor);
}

bool UIPlayer::AnyPressed() {
    // Can be asked before Initialize has run, so it resolves Input itself and returns false while
    // there is none.
    if (!Input) Input = QVProjectContext::Resolve<IInput>();
    return Input &&
           (Input->AnyPressed(OVRInput::Controller::RTouch) || Input->AnyPressed(OVRInput::Controller::LTouch));
}

void UIPlayer::Start() {
    BasePlayer::Start();
    VRFader::Instance()->SetFadeLevel(1);
    QVProjectContext::WhenVRChecked(this, &UIPlayer::Initialize);
}

void UIPlayer::Initialize(bool vr) {
    Input = QVProjectContext::Resolve<IInput>();
    // A second call refreshes Input but must not set up the models or subscribe to the focus
    // again.
    if (std::exchange(_init, true)) return;

    Input->Initialize();
    LeftLine->SetColor(_lineColor);
    RightLine->SetColor(_lineColor);
    if (vr) {
        Detector = QVProjectContext::Resolve<DeviceDetector>();
        Log::Info("{}", EnumName(Detector->CurrentDevice()));
    }
    InitModels(vr ? Detector->CurrentDevice() : XRDevice::Invalid);
    if (_inputModule) _inputModule->Setup(*Input);
    PointWith(Hand::Right);
    // Comes after PointWith, whose line and ActiveLine it takes back.
    if (_hideAll) HideAll();

    VRFader::FadeIn();
    QVProjectContext::Current->VRFocus.Subscribe(this, &UIPlayer::OnFocus);
}

void UIPlayer::HideAll() {
    SetLine(Hand::None);
    ActiveLine = nullptr;
    _hands->SetActive(false);
    InitModels(XRDevice::Invalid);
}

void UIPlayer::Update() {
    if (!_init) return;
    InitNonVR();
    if (!NonVRInput() && !_hideAll) {
        if (AnyLeft()) PointWith(Hand::Left);
        // Tested last, so the right hand wins when both press in one frame.
        if (AnyRight()) PointWith(Hand::Right);
    }
    // Without an active line, as after HideAll, there is no reticle to place.
    if (ActiveLine && _inputModule) {
        ActiveLine->SetReticlePosition(_inputModule->PointedAt().WorldPosition);
        ActiveLine->SetOverPanel(_inputModule->PointedAt().Object != nullptr);
    }
    UpdateNonVR();
    SyncCameraPositions();
}

void UIPlayer::PointWith(Hand hand) {
    SetLine(hand);
    ActiveLine = hand == Hand::Left ? LeftLine : RightLine;
    if (_inputModule) _inputModule->SetController(ActiveLine->Object());
}

void UIPlayer::OnFocus(bool focus) {
    for (const Ref<XRControllerModel>& model : {LeftModel, RightModel}) {
        if (model && model->UsedModel) model->UsedModel->SetActive(focus);
    }
    if (!focus) {
        LeftLine->SetActive(false, false);
        RightLine->SetActive(false, false);
    } else if (!_hideAll) {
        PointWith(Hand::Left);
    }
}

}  // namespace Quorvil
