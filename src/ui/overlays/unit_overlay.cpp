/*
 * Keeps one creep's health and shield sliders posed, scaled and filled. Setup binds the creep and
 * hides the root; from then on LateUpdate polls the creep's values and shows the canvas group once
 * FullHp is false. Dispose drops the creep, after which LateUpdate keeps the group clear. Awake
 * must have found the group before Setup or Dispose touches it.
 */
#include "ui/overlays/unit_overlay.h"

#include "combat/creeps/creep_unit.h"
#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "ui/views/ui_extensions.h"

namespace Quorvil {

namespace {

// At 30 or nearer the scale is 1.5, at 40 it is 2, and from 45 on it stays at 2.25.
constexpr float ScalePerMetre = 0.05f;
// It is sized as if the creep were between these distances.
constexpr float NearestDistance = 30;
constexpr float FarthestDistance = 45;

// A creep that has no shield gives 0 here instead of a division by zero.
float ShieldShare(const CreepUnit& creep) {
    return creep.MaxShield > 0 ? creep.Shield.Value() / static_cast<float>(creep.MaxShield) : 0;
}

}  // namespace

REGISTER_TYPE(UnitOverlay);

void UnitOverlay::Describe(Fields& fields) {
    fields.Required("Hp", Hp);
    fields.Required("HpSlider", HpSlider);
    fields.Required("ShieldSlider", ShieldSlider);
    fields.Required("Root", Root);
}

void UnitOverlay::Setup(CreepUnit& creep) {
    _target = &creep;
    _group->Alpha = 0;
    HpSlider->SetValue(1);
    ShieldSlider->SetValue(ShieldShare(creep));
    ShieldSlider->Object().SetActive(creep.Shield.Value() > 0);
    Root->SetActive(false);
}

void UnitOverlay::Dispose() {
    _target = nullptr;
    _group->Alpha = 0;
}

void UnitOverlay::Awake() {
    _group = Object().GetInChildren<CanvasGroup>(Inactive::Include);
    UIExtensions::ForceHide(*_group);
}

void UnitOverlay::Start() {
    Hp->Object().SetActive(false);
}

void UnitOverlay::LateUpdate() {
    const Camera* camera = Camera::Main();
    // Has to come before Follow and the sliders, which dereference the creep and the camera.
    if (!_target || _target->Dead || !camera) {
        _group->Alpha = 0;
        return;
    }
    Follow(camera->Position());
    HpSlider->SetValue(_target->Hp.Value() / static_cast<float>(_target->MaxHp));
    ShieldSlider->SetValue(ShieldShare(*_target));
    ShieldSlider->Object().SetActive(_target->MaxShield > 0 && ShieldShare(*_target) < 1);
    Root->SetActive(true);
    _group->Alpha = _target->FullHp() ? 0 : 1;
}

void UnitOverlay::Follow(Vec3 eye) {
    const Vec3 position = _target->OverlayPosition();
    const float distance = Clamp(Distance(eye, _target->Position()), NearestDistance, FarthestDistance);
    Object().SetPose(position, LookRotation(position - eye));
    Object().SetLocalScale(Vec3(ScalePerMetre * distance));
}

}  // namespace Quorvil
