#pragma once

#include "core/prelude.h"
#include "engine/xr/ovr_input.h"

namespace Engine {
class MeshRenderer;
}

namespace Quorvil {

/// Moves and lights the parts of a controller's model as the player works the real one.
class XROculusTouchModel : public Component {
public:
    enum class Axis { X, Y, Z };

    void Describe(Fields& fields) override;

    Ref<SceneObject> LineOrigin;
    OVRInput::Controller Source = OVRInput::Controller::RTouch;

private:
    struct Part {
        void RememberRest();
        void Glow(Color color) const;
        void Turn(Vec3 angles) const;

        Ref<MeshRenderer> Renderer;
        Vec3 RestPosition{0};
        Vec3 RestAngles{0};
    };

    void Start() override;
    void Update() override;

    void ShowStick() const;
    void ShowButton(const Part& part, OVRInput::Button button, OVRInput::Touch touch) const;
    void ShowTrigger() const;
    void ShowGrip() const;

    Ref<SceneObject> _stick;
    Part _trigger;
    Part _grip;
    Part _a;  ///< The upper face button, B or Y.
    Part _b;  ///< The lower one, A or X.
    float _maxTriggerAngle = 0;
    float _maxGripAngle = 0;
    Axis _gripRotationAxis = Axis::Z;
    float _maxButtonDepth = 0;
    Color _normalColor = Colors::Black;
    Color _touchColor;
    Color _pressColor;
};

}  // namespace Quorvil
