/*
 * Lays a fill gauge flat over a pad and lets its owner set how full it is.
 */
#include "ui/overlays/platform_overlay.h"

#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/canvas/image.h"
#include "match/pads/platform.h"

namespace Quorvil {

REGISTER_TYPE(PlatformOverlay);

void PlatformOverlay::Describe(Fields& fields) {
    fields.Required("Image", _image);
}

void PlatformOverlay::Setup(const Platform& platform) {
    constexpr float Clearance = 0.01f;
    // Starts empty, whatever fill the gauge had before.
    Set(0);
    // Raised a little, to keep it clear of the pad's surface.
    Object().SetPose(platform.Position() + Vectors::Up * Clearance, Euler(90, 0, 0));
}

void PlatformOverlay::Set(float fill) {
    _image->SetFillAmount(fill);
}

}  // namespace Quorvil
