/*
 * Turns the rays and buttons of the hands into canvas events. Process sends navigation first, then
 * takes the pointers in turn: Aim fills an event, the reticle is placed from its hit, and the same
 * event goes on to the button, move and drag steps. `_overUI` is shared and overwritten by each
 * pointer worked, so it ends up describing the last one.
 */
#include "match/rig/qv_input_module.h"

#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "engine/assets/fields.h"
#include "engine/canvas/events/canvas_raycaster.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/renderer.h"
#include "match/rig/qv_physics_raycaster.h"
#include "match/rig/qv_player.h"
#include "player/controller_line.h"
#include "player/input/qv_non_vr_input.h"

namespace Quorvil {
namespace {

// One step after the transparent queue, so that reticles are drawn after what is rendered there.
constexpr int JustOverPanels = RenderOrders::Transparent + 1;

}  // namespace

REGISTER_TYPE(QVInputModule);

// The three references are required because Start and Process use them without a null check.
void QVInputModule::Pointer::Describe(Fields& fields) {
    fields.Optional("Right", Right);
    fields.Required("Reticle", Reticle);
    fields.Required("Controller", Controller);
    fields.Required("Line", Line);
}

void QVInputModule::Describe(Fields& fields) {
    PointerInputModule::Describe(fields);
    fields.Required("Pointers", Pointers).NotEmpty();
    fields.Optional("PerformSphereCastForGazepointer", performSphereCastForGazepointer);
    fields.Optional("SpherecastRadius", SpherecastRadius).Positive();
}

void QVInputModule::Start() {
    for (const Pointer& pointer : Pointers)
        pointer.Reticle->Require<Renderer>().OwnMaterial().RenderOrder = JustOverPanels;
    _player = QVSceneContext::Resolve<QVPlayer>();
    // The cast yields null for another kind of input, so `_nonVR` also serves as the flag for a
    // flat screen.
    QVProjectContext::WhenVRChecked(
        this, [this] { _nonVR = dynamic_cast<QVNonVRInput*>(QVProjectContext::Resolve<IInput>()); });
}

void QVInputModule::Process() {
    if (!UpdateSelected() && SendsNavigationEvents) {
        ProcessNavigation({Input::Axis("Horizontal"), Input::Axis("Vertical")}, Input::WentDown(Key::Enter),
                          Input::WentDown(Key::Escape));
    }
    for (int index = 0; index < std::ssize(Pointers); ++index) {
        const Pointer& pointer = Pointers[index];
        // On a flat screen both hands lie along one ray, and two pointers would work each control twice.
        if (_nonVR && !pointer.Right) continue;

        PointerEvent& event = Aim(index, pointer.Controller->ForwardRay());
        PlaceReticle(pointer, event);
        ProcessButtons(pointer, event);
        ProcessMove(event);
        ProcessDrag(event);
    }
}

void QVInputModule::PlaceReticle(const Pointer& pointer, const PointerEvent& event) {
    const RaycastResult& hit = event.Hit;
    _overUI = false;
    // The type of the source tells a panel from a collider. A canvas hit without a RectTransform
    // clears `_lastHitElement`, while a physics hit or a miss leaves it as it was.
    if (dynamic_cast<CanvasRaycaster*>(hit.Source.Get())) {
        _overUI = hit.Object->Get<RectTransform>() != nullptr;
        _lastHitElement = _overUI ? hit.Object : nullptr;
    }
    pointer.Line->SetOverPanel(_overUI);
    pointer.Line->SetReticlePosition(_overUI ? hit.WorldPosition : PhysicalPoint(event));
}

// Gives the zero vector when the nearest hit did not come from the physics raycaster. Otherwise
// the sphere's point wins only if strictly nearer: with the ray's hit at 5 and the sphere's at 3
// the sphere's is used, at 5 and 5 the ray's.
Vec3 QVInputModule::PhysicalPoint(const PointerEvent& event) {
    auto* raycaster = dynamic_cast<QVPhysicsRaycaster*>(event.Hit.Source.Get());
    if (!raycaster) return Vectors::Zero;

    // Spherecast appends to the vector it is given, so the hits of the previous call must go
    // first.
    _sphereHits.clear();
    if (performSphereCastForGazepointer) raycaster->Spherecast(event, _sphereHits, SpherecastRadius);
    const bool sphereIsNearer = !_sphereHits.empty() && _sphereHits.front().Distance < event.Hit.Distance;
    return sphereIsNearer ? _sphereHits.front().WorldPosition : event.Hit.WorldPosition;
}

void QVInputModule::ProcessButtons(const Pointer& pointer, PointerEvent& event) {
    // The player's input is set in QVPlayer::Initialize. Until then presses are left out, though
    // the pointer still aims, moves and drags.
    if (!_player || !_player->Input) return;
    const IInput& input = *_player->Input;
    const bool pressed = (_nonVR && _nonVR->NonVRDown()) || (pointer.Right ? input.ShootDown() : input.SelectDown()) ||
                         Input::WentDown(MouseButton::Left);
    const bool released = (_nonVR && _nonVR->NonVRUp()) || (pointer.Right ? input.ShootUp() : input.SelectUp()) ||
                          Input::WentUp(MouseButton::Left);
    ProcessPress(event, pressed, released);
}

}  // namespace Quorvil
