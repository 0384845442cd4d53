/*
 * Small components that adjust how canvas graphics are drawn. One sets the depth test of graphics
 * collected at start whenever its flag is raised, two answer a pointer click by changing the
 * canvas found below their object, and one clears the curve flag of its graphics once.
 */
#include "ui/behaviours/canvas_fixes.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/events/pointer_event.h"
#include "engine/canvas/graphic.h"

namespace Quorvil {

REGISTER_TYPE(CustomRenderQueue);
REGISTER_TYPE(FixDropDown);
REGISTER_TYPE(DropdownFix);
REGISTER_TYPE(DestroyCurved);

void CustomRenderQueue::Describe(Fields& fields) {
    fields.Optional("Comparison", Comparison);
    fields.Optional("Apply", Apply);
}

void CustomRenderQueue::Start() {
    // Collected once, so graphics added below the object later are not reached by Apply.
    _graphics = Object().GetAllInChildren<Graphic>();
}

void CustomRenderQueue::Update() {
    if (!std::exchange(Apply, false)) return;
    Log::Info("Updated material val");
    for (const Ref<Graphic>& graphic : _graphics) {
        // Always switches the depth test off and LessEqual switches it on. Graphics destroyed
        // since Start are skipped.
        if (graphic) graphic->OwnMaterial().DepthTest = Comparison != CompareFunction::Always;
    }
}

void FixDropDown::OnPointerClick(const PointerEvent& event) {
    if (auto* list = Object().GetInChildren<Canvas>()) list->SortingOrder = 0;
}

void FixDropDown::Click() {
    const PointerEvent event;
    Object().Require<Dropdown>().OnPointerClick(event);
    // Comes after the dropdown's own handler, so that a list opened by it can be found.
    OnPointerClick(event);
}

void DropdownFix::OnPointerClick(const PointerEvent& event) {
    if (auto* list = Object().GetInChildren<Canvas>()) list->OverrideSorting = false;
}

void DestroyCurved::Start() {
    for (const Ref<Graphic>& graphic : GetAllForRoot<Graphic>(Object())) graphic->FollowsCurve = false;
}

}  // namespace Quorvil
