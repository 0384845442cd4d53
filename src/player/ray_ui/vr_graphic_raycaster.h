#pragma once

#include "core/prelude.h"
#include "engine/canvas/events/raycaster.h"
#include "engine/scene/layers.h"

namespace Quorvil {

/// Lets the pointers of a `VRInputModule`, and no others, hit the flat `Canvas` on its object.
class VRGraphicRaycaster : public Raycaster {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    /// Appends every graphic that the ray crosses, the topmost first.
    void Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;

private:
    float DistanceToBlocker(const Ray& ray) const;

    bool _ignoreReversedGraphics = true;
    LayerMask _blockingMask;  ///< The colliders that stop a ray; none at first.
};

}  // namespace Quorvil
