/*
 * Keeps a dot and a line on the point where one controller's forward ray ends. A shown frame asks
 * the module for a fresh raycast and then reads the recorded distance. While the derived class
 * reports a held teleport, both parts are hidden and no ray is cast.
 */
#pragma once

#include "engine/render/effects/line_renderer.h"
#include "player/ray_ui/vr_input_module.h"

namespace Quorvil {

/// The base for a dot and a line that show where one controller of the scene's `VRInputModule` points.
template <std::derived_from<Component> Controller>
class VRUICursor : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("Module", _module);
        fields.Optional("ControllerId", _controllerId).NotNegative();
        fields.Required("Dot", _dot);
        fields.Required("Line", _line);
        fields.Optional("MaxRayDistance", maxRayDistance).Positive();
    }

    float maxRayDistance = 100;  ///< In the cursor's own scale.

protected:
    virtual bool IsTeleportHeld(const Controller& controller) const = 0;

private:
    void Start() override { Object().SetParent(&OwnController().Object(), Keep::LocalPose); }

    void Update() override {
        const bool isShown = !IsTeleportHeld(OwnController());
        _dot->SetActive(isShown);
        _line->SetEnabled(isShown);
        if (!isShown) return;

        _module->UpdateRaycast(_controllerId);
        // HitDistance returns what UpdateRaycast has just recorded, so that call must come first.
        // A miss is infinite and falls back to the limit: 100 at a z scale of 0.5 ends the ray at
        // 50.
        const float distance = std::min(_module->HitDistance(_controllerId), maxRayDistance * Object().Scale().z);
        const Ray ray = OwnController().Object().ForwardRay();
        _dot->SetPosition(ray.At(distance));
        _line->WorldSpace = true;
        _line->SetEnds(ray.Origin, ray.At(distance));
    }

    Controller& OwnController() const { return *_module->Controllers.at(_controllerId); }

    Ref<VRInputModule<Controller>> _module;
    int _controllerId = 0;
    Ref<SceneObject> _dot;
    Ref<LineRenderer> _line;
};

}  // namespace Quorvil
