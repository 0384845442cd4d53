#pragma once

#include "core/context/device_detector.h"

namespace Quorvil {

class ControllerHints;
class XROculusTouchModel;

/// Shows, of a hand's controller models, the one that suits the headset. None is shown before `Init`.
class XRControllerModel : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without a headset no model is shown.
    void Init(XRDevice device);
    /// With nothing, `CurrentModel` and `Hints` stay as they were.
    void SetController(SceneObject* model);

    /// Where the laser starts.
    SceneObject& LineOrigin() const;

    Ref<SceneObject> Quest;
    Ref<SceneObject> Quest2;
    Ref<SceneObject> UsedModel;
    Ref<XROculusTouchModel> CurrentModel;
    Ref<ControllerHints> Hints;

private:
    void Awake() override;
};

}  // namespace Quorvil
