#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/canvas/events/raycaster.h"
#include "engine/physics/physics.h"

namespace Quorvil {

/// Lets pointers hit colliders, as far as the main camera sees. Every result carries the nearest hit's point.
class QVPhysicsRaycaster : public Raycaster {
public:
    void Describe(Fields& fields) override;

    void Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) override;
    /// The nearest comes first.
    void Spherecast(const PointerEvent& event, std::vector<RaycastResult>& results, float radius);

    float Depth() const;
    LayerMask FinalEventMask() const;

    LayerMask EventMask = LayerMask::Everything();
    int sortOrder = 0;

private:
    float Reach() const;
    void AppendHits(std::vector<RaycastResult>& results);

    std::vector<RaycastHit> _hits;
};

}  // namespace Quorvil
