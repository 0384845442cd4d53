#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/canvas/events/pointer_input_module.h"

namespace Quorvil {

class ControllerLine;
class QVNonVRInput;
class QVPlayer;

/// Works a level's panels with both hands at once, and places their reticles.
class QVInputModule : public PointerInputModule {
public:
    struct Pointer {
        bool Right = false;  ///< Presses with the fire button rather than with select.
        Ref<SceneObject> Reticle;
        Ref<SceneObject> Controller;
        Ref<ControllerLine> Line;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    /// Whether the last pointer, which must be the drone gun's, is on a panel.
    bool OverUI() const { return _overUI; }
    /// Stays true after the pointers have left the panels.
    bool IsPointerOverUI() const { return _lastHitElement != nullptr; }

    std::vector<Pointer> Pointers;
    /// Puts a reticle at the depth of the nearest thing within `SpherecastRadius` of its ray.
    bool performSphereCastForGazepointer = false;
    float SpherecastRadius = 1;

private:
    void Start() override;
    void Process() override;

    void PlaceReticle(const Pointer& pointer, const PointerEvent& event);
    Vec3 PhysicalPoint(const PointerEvent& event);
    void ProcessButtons(const Pointer& pointer, PointerEvent& event);

    Ref<SceneObject> _lastHitElement;
    Ref<QVPlayer> _player;
    Ref<QVNonVRInput> _nonVR;
    std::vector<RaycastResult> _sphereHits;
    bool _overUI = false;
};

}  // namespace Quorvil
