/*
 * Chooses which controller model a hand shows. `Init` goes through `SetController`, which hides
 * both models before showing one, so the two are not left on together.
 */
#include "player/controllers/xr_controller_model.h"

#include "engine/assets/fields.h"
#include "engine/xr/xr.h"
#include "player/controllers/xr_oculus_touch_model.h"
#include "player/hints/controller_hints.h"

namespace Quorvil {

REGISTER_TYPE(XRControllerModel);

void XRControllerModel::Describe(Fields& fields) {
    fields.Required("Quest", Quest);
    fields.Required("Quest2", Quest2);
}

void XRControllerModel::Awake() {
    SetController(nullptr);
}

void XRControllerModel::Init(XRDevice device) {
    // Even on a flat screen this leaves a model's line origin and labels to refer to.
    SetController(Quest);
    if (!XR::IsConnected()) {
        SetController(nullptr);
    } else if (device == XRDevice::OculusQuest2) {
        // Any other connected device keeps the `Quest` model set above.
        SetController(Quest2);
    }
}

void XRControllerModel::SetController(SceneObject* model) {
    Quest->SetActive(false);
    Quest2->SetActive(false);
    UsedModel = model;
    if (!model) return;

    CurrentModel = model->Get<XROculusTouchModel>();
    Hints = model->Get<ControllerHints>();
    model->SetActive(true);
}

SceneObject& XRControllerModel::LineOrigin() const {
    // Falls back to this object before a model has been chosen, or when the chosen one names no
    // origin.
    return CurrentModel && CurrentModel->LineOrigin ? *CurrentModel->LineOrigin : Object();
}

}  // namespace Quorvil
