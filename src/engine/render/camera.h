#pragma once

#include "engine/base/color.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace Engine {

/// A point of view, looking along its object's +Z. Only the main camera is drawn; any camera can project points.
/// Screen points are pixels from the bottom left, viewport points run from 0 to 1, and z is metres ahead in both.
class Camera : public Component {
public:
    static constexpr const char* MainTag = "MainCamera";

    /// The enabled camera whose object is tagged "MainCamera": the newest, if there are several.
    static Camera* Main();

    void Describe(Fields& fields) override;

    Vec3 WorldToViewportPoint(const Vec3& point) const;
    Vec3 WorldToScreenPoint(const Vec3& point) const;
    Vec3 ViewportToWorldPoint(const Vec3& point) const;
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

    /// Half of the view's width and height, one metre ahead, on a screen of that shape.
    Vec2 HalfSpan(Vec2 screen) const;
    /// What this camera sees on a target of that shape.
    View ViewFor(const ViewTarget& target) const;

    float FieldOfView = 60.0f;  ///< Degrees from bottom to top. A headset brings its own.
    float LeastAspect = 0.0f;   ///< A screen narrower than this sees further up and down, and no less to the sides.
    float Near = 0.05f;
    float Far = 500.0f;
    float Depth = 0.0f;  ///< Ranks the pointer hits made through different cameras.
    LayerMask CullingMask = LayerMask::Everything();
    Color Background{0.0f, 0.0f, 0.0f, 1.0f};  ///< Shows in a scene without an `Environment`.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
