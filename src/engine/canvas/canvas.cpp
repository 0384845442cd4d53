/*
 * Walks the objects under a canvas into a flat list of graphics in drawing order, and maps points
 * and rays between the world, the flat sheet and the curved one. Tint, clip, order and transform
 * travel down the walk in a `CanvasElement` passed by value, so a branch cannot affect its
 * siblings. A world ray becomes local in `ToLocal`, and `Unbend` then makes it fit for a test
 * against the flat face.
 */
#include "engine/canvas/canvas.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/drawing/canvas_system.h"
#include "engine/canvas/graphic.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

void ApplyGroup(const SceneObject& object, CanvasElement& element) {
    const auto* group = object.Get<CanvasGroup>();
    if (!group || !group->IsEnabled()) return;
    element.Tint.a *= Clamp01(group->Alpha);
    element.BlocksRaycasts &= group->BlocksRaycasts;
}

void ApplyClip(const Rect& rect, CanvasElement& element) {
    const Vec2 a = element.ToCanvas * Vec4(rect.Min, 0, 1), b = element.ToCanvas * Vec4(rect.Max, 0, 1);
    Rect clip{glm::min(a, b), glm::max(a, b)};
    // Nested clips intersect: 0 to 100 with 50 to 200 leaves 50 to 100. Without an overlap, Min
    // ends up past Max.
    if (element.Clip) clip = {glm::max(clip.Min, element.Clip->Min), glm::min(clip.Max, element.Clip->Max)};
    element.Clip = clip;
}

}  // namespace

REGISTER_TYPE(Canvas);

void Canvas::Describe(Fields& fields) {
    fields.Optional("SortingOrder", SortingOrder);
    fields.Optional("OverrideSorting", OverrideSorting);
    fields.Optional("DepthTest", DepthTest);
    fields.Optional("CurveRadius", CurveRadius).NotNegative();
    fields.Optional("EventCamera", _eventCamera);
}

void Canvas::OnEnable() {
    World::Get<CanvasSystem>().Add(*this);
}

void Canvas::OnDisable() {
    World::Get<CanvasSystem>().Remove(*this);
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return outer ? outer : object.Get<Canvas>();
}

Camera* Canvas::EventCamera() const {
    return _eventCamera ? _eventCamera.Get() : Camera::Main();
}

void Canvas::SetEventCamera(Camera* camera) {
    _eventCamera = camera;
}

std::span<const CanvasElement> Canvas::Elements() {
    _elements.clear();
    CanvasElement inherited;
    // Groups above the canvas lie outside the walk, so their fade is gathered here.
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) ApplyGroup(*above, inherited);
    Collect(Object(), inherited);
    if (!std::ranges::is_sorted(_elements, {}, &CanvasElement::SortingOrder)) {
        // Must be stable, because elements of equal order have to keep parents before children.
        std::ranges::stable_sort(_elements, {}, &CanvasElement::SortingOrder);
    }
    return _elements;
}

void Canvas::Collect(SceneObject& object, CanvasElement inherited) {
    if (!object.IsActive()) return;
    ApplyGroup(object, inherited);
    if (inherited.Tint.a <= 0) return;

    if (const auto* canvas = object.Get<Canvas>()) {
        if (!canvas->IsEnabled()) return;
        if (canvas == this || canvas->OverrideSorting) {
            inherited.SortingOrder = canvas->SortingOrder;
            inherited.Clip.reset();
        }
    }
    auto* rect = object.Get<RectTransform>();
    const Rect area = rect ? rect->LocalRect() : Rect{};  // Places the object before its position is read.
    // Elements are placed in this canvas's own space, so its own transform is left out.
    if (&object != &Object()) {
        inherited.ToCanvas *= Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    }
    if (auto* control = object.Get<Selectable>()) inherited.Tint = inherited.Tint * control->Tint();
    for (const auto& component : object.Components()) {
        // Null for a component that is not a graphic. An object with several enabled graphics adds
        // one element for each.
        inherited.Content = dynamic_cast<Graphic*>(component.get());
        if (inherited.Content && component->IsEnabled()) _elements.push_back(inherited);
    }
    // Comes after the object's own graphics, so its rectangle clips only what is below it.
    if (rect && rect->Clips) ApplyClip(area, inherited);
    for (SceneObject* child : object.Children()) Collect(*child, inherited);
}

Vec3 Canvas::Bend(Vec3 point) const {
    if (CurveRadius <= 0) return point;
    // Takes x as a length along the arc. With radius 100, the point (157.08, 0, 0) gets an angle
    // of 90 degrees and lands at (100, 0, -100).
    const float angle = point.x / CurveRadius, radius = CurveRadius + point.z;
    return {radius * std::sin(angle), point.y, radius * std::cos(angle) - CurveRadius};
}

Ray Canvas::ToLocal(const Ray& ray) const {
    const Vec3 direction = glm::inverse(Object().Rotation()) * ray.Direction / Object().Scale();
    return {Object().InverseTransformPoint(ray.Origin), Normalized(direction)};
}

std::optional<Ray> Canvas::Unbend(const Ray& ray) const {
    if (CurveRadius <= 0) return ray;
    // The face is the inside of the cylinder, so it is met where the ray leaves that.
    const Vec2 start(ray.Origin.x, ray.Origin.z + CurveRadius), along(ray.Direction.x, ray.Direction.z);
    const float a = glm::dot(along, along), halfB = glm::dot(start, along);
    const float discriminant = halfB * halfB - a * (glm::dot(start, start) - CurveRadius * CurveRadius);
    // Also turns away a ray parallel to the axis, where `a` and `halfB` are 0, before the division
    // by `a`. The negated test rejects not-a-number too.
    if (!(discriminant > 0)) return std::nullopt;
    const float distance = (std::sqrt(discriminant) - halfB) / a;
    if (distance < 0) return std::nullopt;
    const Vec2 hit = start + along * distance;
    // Starts one radius in front of the flat sheet and runs straight at it, with the angle turned
    // back into arc length: a hit at 90 degrees on radius 100 gives x = 157.08.
    return Ray{{std::atan2(hit.x, hit.y) * CurveRadius, ray.At(distance).y, -CurveRadius}, Vectors::Forward};
}

std::optional<Vec2> IntersectFace(const Ray& ray, const Mat4& toRaySpace) {
    // Solves origin + distance * direction = corner + x * right + y * up. The plane's own Z scale plays no part.
    const Vec3 right = toRaySpace[0], up = toRaySpace[1], offset = ray.Origin - Vec3(toRaySpace[3]);
    const Vec3 normal = glm::cross(right, up);
    const float facing = glm::dot(ray.Direction, normal);
    // A scale of 0 along X or Y makes the normal zero, which fails the first test, so the division
    // below is never by 0.
    if (!(facing > 0) || glm::dot(offset, normal) > 0) return std::nullopt;
    return Vec2(glm::dot(glm::cross(offset, up), ray.Direction), glm::dot(glm::cross(right, offset), ray.Direction)) /
           facing;
}

}  // namespace Engine
