/*
 * Finds the canvas elements that a pointer's world ray crosses, and reports each with its
 * distance, point and normal. The ray is first tested against physics, and whatever lies at or
 * beyond the nearest blocker is dropped. The remaining tests go from cheap flags to the exact
 * rectangle and clip area.
 */
#include "player/ray_ui/vr_graphic_raycaster.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "player/ray_ui/vr_pointer_event_data.h"

namespace Quorvil {
namespace {

/// How far along the ray it crosses the element, from either side; nothing if it never does.
std::optional<float> DistanceTo(const CanvasElement& element, const Canvas& canvas, const Ray& ray) {
    const SceneObject& object = element.Content->Object();
    // The ray meets the element's plane at the offset along the normal divided by this. An offset
    // of 1 and an approach of 0.5 give a distance of 2; from behind, both signs flip and the
    // result is still 2.
    const float approach = glm::dot(object.Forward(), ray.Direction);
    // A ray parallel to the plane has no single crossing, and the division below would fail.
    if (approach == 0) return {};

    const float distance = glm::dot(object.Forward(), object.Position() - ray.Origin) / approach;
    const Vec3 point = ray.At(distance);
    // A negative distance lies behind the ray's origin. The rectangle is tested in the element's
    // own space, which accounts for its rotation and scale.
    if (distance < 0 || !element.Content->GetRect().LocalRect().Contains(object.InverseTransformPoint(point)))
        return {};
    // The clip area is kept in the canvas's space, so the point is converted again.
    if (element.Clip && !element.Clip->Contains(canvas.Object().InverseTransformPoint(point))) return {};
    return distance;
}

}  // namespace

REGISTER_TYPE(VRGraphicRaycaster);

void VRGraphicRaycaster::Describe(Fields& fields) {
    fields.Optional("IgnoreReversedGraphics", _ignoreReversedGraphics);
    fields.Optional("BlockingMask", _blockingMask);
}

void VRGraphicRaycaster::Validate() const {
    Object().Require<Canvas>();
}

Camera* VRGraphicRaycaster::EventCamera() const {
    return Object().Require<Canvas>().EventCamera();
}

void VRGraphicRaycaster::Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) {
    Log::Info("Raycast");
    if (!VRPointerEventData::Describes(event)) return;
    // Must precede DistanceToBlocker, which reads the camera's planes unchecked.
    if (!EventCamera()) {
        Log::Warning("Please add VR camera to <b>Event Camera</b> field in your canvas.");
        return;
    }

    const Ray& ray = event.WorldRay;
    const float reach = DistanceToBlocker(ray);
    Canvas& canvas = Object().Require<Canvas>();
    const auto elements = canvas.Elements();
    // Goes from the last element to the first, so results are appended in that order.
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        SceneObject& object = element->Content->Object();
        if (!element->Content->RaycastTarget || !element->BlocksRaycasts) continue;
        // An element seen from the front has its forward axis pointing along the ray. Zero or less
        // means it is edge-on or seen from behind.
        if (_ignoreReversedGraphics && glm::dot(object.Forward(), ray.Direction) <= 0) continue;

        const std::optional<float> distance = DistanceTo(*element, canvas, ray);
        // At equal distance the blocker wins.
        if (!distance || *distance >= reach) continue;
        results.push_back(
            {&object, this, *distance, ray.At(*distance), -object.Forward(), !canvas.DepthTest, element->SortingOrder});
    }
}

float VRGraphicRaycaster::DistanceToBlocker(const Ray& ray) const {
    // The search length is the depth of the camera's view, measured from the ray's origin.
    const auto blocker = Physics::Raycast(ray, EventCamera()->Far - EventCamera()->Near, _blockingMask);
    // Infinity lets every finite distance pass when nothing blocks.
    return blocker ? blocker->Distance : Infinity;
}

}  // namespace Quorvil
