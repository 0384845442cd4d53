/*
 * Finds the topmost graphic of a canvas that a pointer's ray hits. The ray is taken into canvas
 * space, in a straight and an unbent form, so that elements can be tested as if the canvas were
 * flat. The hit is then bent back and taken to the world for the result.
 */
#include "engine/canvas/events/canvas_raycaster.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"

namespace Engine {
namespace {

/// The point of the flat canvas at which a ray in its space hits an element.
std::optional<Vec3> Hit(const CanvasElement& element, const Ray& ray) {
    const std::optional<Vec2> local = IntersectFace(ray, element.ToCanvas);
    if (!local || !element.Content->GetRect().LocalRect().Contains(*local)) return std::nullopt;
    const Vec3 point = element.ToCanvas * Vec4(*local, 0, 1);
    // The clip rectangle is in canvas space, so it is compared with the transformed point and not
    // the local one.
    if (element.Clip && !element.Clip->Contains(point)) return std::nullopt;
    return point;
}

}  // namespace

REGISTER_TYPE(CanvasRaycaster);

void CanvasRaycaster::Validate() const {
    Object().Require<Canvas>();
}

void CanvasRaycaster::Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) {
    Canvas& canvas = *Canvas::RootOf(Object());
    const Ray straight = canvas.ToLocal(event.WorldRay);
    // Empty if the ray has no counterpart on the flat canvas; graphics that do not follow the
    // curve can still be hit.
    const std::optional<Ray> unbent = canvas.Unbend(straight);
    const std::span<const CanvasElement> elements = canvas.Elements();
    // Later elements are painted over earlier ones, so the search runs backwards and ends at the
    // first hit, adding one result at most.
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        const Graphic& graphic = *element->Content;
        // The canvas is the root one, which may hold more than this object's branch; graphics
        // outside the branch are passed over.
        if (!graphic.RaycastTarget || !element->BlocksRaycasts || !graphic.Object().IsUnder(Object())) continue;
        const std::optional<Ray> ray = graphic.FollowsCurve ? unbent : straight;
        const std::optional<Vec3> point = ray ? Hit(*element, *ray) : std::nullopt;
        if (!point) continue;

        // Used for the hit and for a second point one unit off the flat canvas; the direction
        // between the two gives a normal that follows the curve.
        const auto toWorld = [&](Vec3 flat) {
            return canvas.Object().TransformPoint(graphic.FollowsCurve ? canvas.Bend(flat) : flat);
        };
        const Vec3 position = toWorld(*point);
        results.push_back({.Object = &graphic.Object(),
                           .Source = this,
                           .Distance = Distance(event.WorldRay.Origin, position),
                           .WorldPosition = position,
                           .WorldNormal = Normalized(toWorld(*point - Vectors::Forward) - position),
                           .OverWorld = !canvas.DepthTest,
                           .SortingOrder = canvas.SortingOrder});
        return;
    }
}

Camera* CanvasRaycaster::EventCamera() const {
    return Canvas::RootOf(Object())->EventCamera();
}

}  // namespace Engine
