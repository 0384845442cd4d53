#pragma once

#include <vector>

#include "engine/canvas/image.h"

namespace Engine {

class Camera;

/// Points at targets that are out of the main camera's view, with arrows near its edge. The arrows stand in the world,
/// so both eyes agree on them. Its object needs a `Canvas` with a scale of 0.001.
class OffScreenIndicator : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    /// `kind` is an index into `Kinds` in data. A target has one arrow, of the kind last given, until it is removed or
    /// destroyed; the arrow hides while the target is inactive.
    void AddTarget(SceneObject& target, int kind);
    void RemoveTarget(const SceneObject& target);
    void RemoveAllTargets();

private:
    struct Kind {
        Ref<Sprite> Arrow;  ///< Drawn pointing right.
        Color Tint;
        float Size = 90;

        void Describe(Fields& fields);
    };
    struct Marker {
        Ref<SceneObject> Target;
        Ref<Image> Arrow;
    };

    int Order() const override;
    void LateUpdate() override;

    void PointAt(Vec3 target, SceneObject& arrow, const Camera& camera) const;
    /// Destroys the arrows of the targets that have been cleared or destroyed.
    void DropLostTargets();

    std::vector<Kind> _kinds;
    float _distance = 1.5f;  ///< Metres ahead of the camera.
    Vec2 _angles{34, 24};    ///< Degrees from the line of sight to the ellipse on which the arrows stand.
    std::vector<Marker> _markers;
};

}  // namespace Engine
