/*
 * Converts points between the world, the viewport and the screen, and lists enabled cameras in the
 * render scene. Both directions rest on the half span one metre ahead: projecting divides by it
 * and by the depth, and the way back multiplies. Points are converted for the current screen size,
 * but a view takes the shape of its own target.
 */
#include "engine/render/camera.h"

#include "engine/assets/fields.h"
#include "engine/render/graphics.h"
#include "engine/render/render_scene.h"

namespace Engine {

REGISTER_TYPE(Camera);

Camera* Camera::Main() {
    const auto& cameras = RenderScene::Current().Cameras;
    // `OnEnable` appends, so searching from the back finds the camera that was enabled last.
    const auto found =
        std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* camera) { return camera->Object().HasTag(MainTag); });
    return found == cameras.rend() ? nullptr : *found;
}

void Camera::Describe(Fields& fields) {
    fields.Optional("FieldOfView", FieldOfView).Range(1, 179);
    fields.Optional("LeastAspect", LeastAspect).NotNegative();
    fields.Optional("Near", Near).Positive();
    fields.Optional("Far", Far).Positive();
    fields.Optional("Depth", Depth);
    fields.Optional("CullingMask", CullingMask);
    fields.Optional("Background", Background);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
    constexpr float LeastDepth = 1e-6f;
    const Vec3 local = glm::conjugate(Object().Rotation()) * (point - Position());
    // Keeps the divisor off zero for a point level with the camera, but keeps its sign. A point
    // behind comes out mirrored, and its negative z tells it apart.
    const float depth = std::copysign(std::max(std::abs(local.z), LeastDepth), local.z);
    return {Vec2(local) / (2 * depth * HalfSpan(Graphics::ScreenSize())) + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
    return WorldToViewportPoint(point) * Vec3(Graphics::ScreenSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
    const Vec2 across = (Vec2(point) * 2.0f - 1.0f) * HalfSpan(Graphics::ScreenSize());
    return Position() + Object().Rotation() * (Vec3(across, 1) * point.z);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    return {Position(), Normalized(ViewportToWorldPoint({point, 1}) - Position())};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(point / Graphics::ScreenSize());
}

Vec2 Camera::HalfSpan(Vec2 screen) const {
    const float aspect = screen.x / screen.y;
    // With a `LeastAspect` of 1.5, a screen of aspect 0.75 gets a factor of 2: the height doubles,
    // and the width is that of a screen of aspect 1.5.
    return Vec2(aspect, 1) * std::tan(glm::radians(FieldOfView) / 2) * std::max(1.0f, LeastAspect / aspect);
}

View Camera::ViewFor(const ViewTarget& target) const {
    const Vec2 half = HalfSpan(Vec2(target.Width, target.Height));
    return {Position(), Object().Rotation(), {-half.x, half.x, -half.y, half.y}, Near, Far, target};
}

void Camera::OnEnable() {
    RenderScene::Current().Cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderScene::Current().Cameras, this);
}

}  // namespace Engine
