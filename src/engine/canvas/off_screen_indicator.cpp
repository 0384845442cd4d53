/*
 * Keeps an arrow image for each target and shows it while the target is active and out of the main
 * camera's view. `LateUpdate` first drops the markers whose target is gone, so the loop after it
 * can use the targets unchecked. Removal takes the same path: it clears targets in the list, and
 * `DropLostTargets` destroys their arrows.
 */
#include "engine/canvas/off_screen_indicator.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

/// After whatever moves the camera.
constexpr int StepOrder = 10000;
/// The share of the view's half width and half height that the arrows keep within.
constexpr float MaxReach = 0.86f;

bool IsInView(Vec3 point, const Camera& camera) {
    const Vec3 seen = camera.WorldToViewportPoint(point);
    // A point behind the camera can also project into the unit square, so its depth is tested too.
    return seen.z > 0 && Rect{Vec2(0), Vec2(1)}.Contains(seen);
}

/// The way to turn the head, as a unit vector in the view. For what is behind that is sideways, never over the top.
Vec2 WayTo(Vec3 local) {
    const Vec2 turn(std::atan2(local.x, local.z), std::atan2(local.y, std::hypot(local.x, local.z)));
    // A zero vector has no direction to normalize, so a target dead ahead counts as being to the
    // right.
    return turn == Vec2(0) ? Vec2(1, 0) : glm::normalize(turn);
}

}  // namespace

REGISTER_TYPE(OffScreenIndicator);

void OffScreenIndicator::Kind::Describe(Fields& fields) {
    fields.Required("Sprite", Arrow);
    fields.Optional("Color", Tint);
    fields.Optional("Size", Size).Positive();
}

void OffScreenIndicator::Describe(Fields& fields) {
    fields.Required("Kinds", _kinds).NotEmpty();
    fields.Optional("Distance", _distance).Positive();
    fields.Optional("Angles", _angles);
}

void OffScreenIndicator::Validate() const {
    Object().Require<Canvas>();
}

int OffScreenIndicator::Order() const {
    return StepOrder;
}

void OffScreenIndicator::AddTarget(SceneObject& target, int kind) {
    // Looked up first, because `at` throws on a bad index, and the target then keeps the arrow it
    // had.
    const Kind& look = _kinds.at(kind);
    RemoveTarget(target);
    SceneObject& object = Scenes::Create("Arrow", &Object());
    object.Add<RectTransform>().SetSize(Vec2(look.Size));
    auto& arrow = object.Add<Image>();
    arrow.SetSprite(look.Arrow);
    arrow.SetColor(look.Tint);
    arrow.RaycastTarget = false;
    // Stays off until `LateUpdate` has decided that it is needed and placed it.
    arrow.SetEnabled(false);
    _markers.push_back({&target, &arrow});
}

void OffScreenIndicator::RemoveTarget(const SceneObject& target) {
    for (Marker& marker : _markers) {
        if (marker.Target == &target) marker.Target = nullptr;
    }
    DropLostTargets();
}

void OffScreenIndicator::RemoveAllTargets() {
    for (Marker& marker : _markers) marker.Target = nullptr;
    DropLostTargets();
}

void OffScreenIndicator::DropLostTargets() {
    std::erase_if(_markers, [](const Marker& marker) {
        if (!marker.Target && marker.Arrow) marker.Arrow->Object().Destroy();
        return !marker.Target;
    });
}

void OffScreenIndicator::LateUpdate() {
    DropLostTargets();
    const Camera* camera = Camera::Main();
    for (const Marker& marker : _markers) {
        const Vec3 target = marker.Target->Position();
        // The camera is tested first, so it is dereferenced only when there is one. Without a
        // camera the arrows are switched off and not placed.
        marker.Arrow->SetEnabled(camera && marker.Target->IsActive() && !IsInView(target, *camera));
        if (marker.Arrow->IsEnabled()) PointAt(target, marker.Arrow->Object(), *camera);
    }
}

void OffScreenIndicator::PointAt(Vec3 target, SceneObject& arrow, const Camera& camera) const {
    const Quat gaze = camera.Object().Rotation();
    const auto toView = [&](Vec3 point) { return glm::inverse(gaze) * (point - camera.Position()); };
    const Vec2 way = WayTo(toView(target));
    const Vec2 viewCorner = toView(camera.ViewportToWorldPoint({1, 1, 1}));
    // At a depth of 1 both limits are tangents, and the smaller one counts on each axis: 34
    // degrees gives 0.67, but a view corner at 0.6 allows only 0.52.
    const Vec2 reach = glm::min(glm::tan(glm::radians(_angles)), viewCorner * MaxReach);
    // Scales `way` onto the ellipse whose half axes are `reach`. With a reach of (0.6, 0.4), the
    // way (0.6, 0.8) is divided by 2.24 and gives (0.27, 0.36). The distance is then measured
    // along the line of sight, not to the arrow itself.
    const Vec3 place = Vec3(way / glm::length(way / reach), 1) * _distance;
    // The sprite points right, so a way of (1, 0) needs no turn and (0, 1) turns it by 90 degrees.
    arrow.SetPose(camera.Position() + gaze * place, gaze * Euler(0, 0, glm::degrees(std::atan2(way.y, way.x))));
}

}  // namespace Engine
