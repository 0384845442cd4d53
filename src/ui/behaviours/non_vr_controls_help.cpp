/*
 * Keeps the panel hidden until the VR check is over, then either destroys it or hangs it on the
 * main camera. From then on LateUpdate pins it to a corner of the view.
 */
#include "ui/behaviours/non_vr_controls_help.h"

#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "engine/assets/type_registry.h"
#include "engine/canvas/canvas_group.h"
#include "engine/motion/animator.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "match/game_manager.h"
#include "ui/views/ui_extensions.h"

namespace Quorvil {

namespace {

constexpr float PanelDistance = 1.5f;

}  // namespace

REGISTER_TYPE(NonVRControlsHelp);

Routine NonVRControlsHelp::Appear() {
    CanvasGroup& group = Object().Require<CanvasGroup>();
    // Hidden before the wait, so that the panel does not show up in a headset while the check
    // runs.
    UIExtensions::ForceHide(group);
    co_await Until([] { return QVProjectContext::IsVRCheckFinished(); });
    if (!QVProjectContext::IsNonVREnabled()) {
        Object().Destroy();
        co_return;
    }
    UIExtensions::ForceShow(group);
    group.BlocksRaycasts = false;
    if (Camera* camera = Camera::Main()) Object().SetParent(&camera->Object(), Keep::LocalPose);
    if (!QVSceneContext::Resolve<GameManager>()->Tutorial) Object().Require<Animator>().SetTrigger("Leave");
}

void NonVRControlsHelp::LateUpdate() {
    const Camera* camera = Object().GetInParents<Camera>();
    // Holds until Appear has made the panel a child of a camera.
    if (!camera) return;
    // The span grows in proportion to the distance: half spans of 0.8 and 0.5 put the panel at
    // (-1.2, -0.75, 1.5), the lower left.
    const Vec2 half = camera->HalfSpan(Graphics::ScreenSize()) * PanelDistance;
    Object().SetLocalPosition({-half, PanelDistance});
}

}  // namespace Quorvil
