#pragma once

#include "core/input/i_input.h"
#include "engine/canvas/events/pointer_input_module.h"

namespace Quorvil {

class QVNonVRInput;

/// Works the menus with one pointer. Either trigger clicks and either stick scrolls, whichever hand points.
class MenuPointerModule : public PointerInputModule {
public:
    void Describe(Fields& fields) override;

    void Setup(IInput& input);
    void SetController(SceneObject& controller) { Controller = &controller; }

    /// What the pointer met in this frame.
    const RaycastResult& PointedAt() const { return _pointedAt; }

    Ref<SceneObject> Controller;
    float rightStickDeadZone = 0.35f;

private:
    void Start() override;
    void OnDisable() override;
    void Process() override;

    Vec2 ScrollDelta() const;

    Ref<QVNonVRInput> _nonVRInput;
    RaycastResult _pointedAt;
};

}  // namespace Quorvil
