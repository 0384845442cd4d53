/*
 * Per-frame motion for props: two components rotate their object and one shifts a texture.
 * AutoRotate and ScrollUV scale with elapsed time, while SpinObject depends on the frame rate.
 */
#include "ui/behaviours/prop_motion.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Quorvil {

REGISTER_TYPE(SpinObject);
REGISTER_TYPE(AutoRotate);
REGISTER_TYPE(ScrollUV);

void SpinObject::Describe(Fields& fields) {
    fields.Optional("Speed", Speed);
}

void AutoRotate::Describe(Fields& fields) {
    fields.Optional("Speed", Speed);
    fields.Optional("RotateOnX", RotateOnX);
    fields.Optional("RotateOnY", RotateOnY);
    fields.Optional("RotateOnZ", RotateOnZ);
}

void AutoRotate::Update() {
    // The flags count as 0 or 1, so an axis that is off gets no angle. At a speed of 5, a frame of
    // 0.02 seconds turns each other axis by 0.1 degrees.
    Object().Rotate(Euler(Vec3(RotateOnX, RotateOnY, RotateOnZ) * Speed * Time::Delta()));
}

void ScrollUV::Describe(Fields& fields) {
    fields.Optional("TimeScaleIndependent", TimeScaleIndependent);
    fields.Optional("SpeedX", SpeedX);
    fields.Optional("SpeedY", SpeedY);
}

void ScrollUV::Start() {
    _renderer = &Object().Require<Renderer>();
}

void ScrollUV::Update() {
    // Real time keeps the texture sliding while the time scale is 0.
    _timer += TimeScaleIndependent ? Time::RealDelta() : Time::Delta();
    _renderer->OwnMaterial().SetTextureOffset(MainTexProperty, _timer * Vec2(SpeedX, SpeedY));
}

}  // namespace Quorvil
