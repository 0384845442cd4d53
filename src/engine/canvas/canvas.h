#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/canvas/rect.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;
class Graphic;

/// A graphic as its canvas shows it at this moment.
struct CanvasElement {
    Graphic* Content = nullptr;
    Mat4 ToCanvas{1};
    std::optional<Rect> Clip;  ///< In the canvas's space.
    Color Tint;                ///< From the groups and controls above it.
    int SortingOrder = 0;
    bool BlocksRaycasts = true;
};

/// A sheet in the world that shows the graphics on and below its object, parents first and then children in order. It
/// is read from its -Z side. A canvas below another is part of that one, and only its sorting order counts.
class Canvas : public Component {
public:
    void Describe(Fields& fields) override;

    /// The outermost canvas at or above an object.
    static Canvas* RootOf(const SceneObject& object);

    /// Only pointer events use it. The main camera, unless one was set.
    Camera* EventCamera() const;
    void SetEventCamera(Camera* camera);

    /// What is visible, in drawing order; valid until the next call. Groups at alpha 0 are not even walked.
    std::span<const CanvasElement> Elements();

    /// Wraps a point of the flat canvas around the curve, both in the canvas's space.
    Vec3 Bend(Vec3 point) const;
    /// A world ray in the canvas's space.
    Ray ToLocal(const Ray& ray) const;
    /// The ray that meets the flat canvas where a local ray meets the curved one.
    std::optional<Ray> Unbend(const Ray& ray) const;

    /// Higher orders are drawn later and hit first; within one order, nearer canvases are.
    int SortingOrder = 0;
    /// Whether a canvas below another uses its own order, which also frees it from clipping.
    bool OverrideSorting = true;
    /// Lets the world hide the canvas. Otherwise it is drawn over everything solid.
    bool DepthTest = false;
    /// In the canvas's units: bends it around an upright axis this far in front of it. 0 is flat.
    float CurveRadius = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Collect(SceneObject& object, CanvasElement inherited);

    Ref<Camera> _eventCamera;
    std::vector<CanvasElement> _elements;
};

/// Where a ray meets the XY plane of the space that `toRaySpace` leads out of, in that space. Nothing when it points
/// away or comes from behind.
std::optional<Vec2> IntersectFace(const Ray& ray, const Mat4& toRaySpace);

}  // namespace Engine
