/*
 * Two effects for a cutscene, each started by enabling its component and driven by tweens. Sunrise
 * records the starting sky and light intensities, then blends from them on every step; FiresOut
 * runs one tween per renderer.
 */
#include "ui/cutscenes/sunrise.h"

#include "engine/assets/fields.h"
#include "engine/motion/tweens.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace Quorvil {

namespace {

/// The share of the sunrise after which the moon has faded.
constexpr float Moonset = 0.2f;
/// Below zero a glow takes light away, so that a furnace mouth goes dark instead of looking painted orange.
constexpr float ColdPower = -0.4f;

}  // namespace

REGISTER_TYPE(Sunrise);
REGISTER_TYPE(FiresOut);

void Sunrise::Describe(Fields& fields) {
    fields.Required("Sky", _sky);
    fields.Required("Day", _day);
    fields.Required("Moon", _moon);
    fields.Required("Sun", _sun);
    fields.Optional("Duration", _duration).Positive();
}

void Sunrise::OnEnable() {
    // A copy, because Show writes into the sky itself and would otherwise blend from its own
    // results.
    _night = *_sky;
    _moonIntensity = _moon->Intensity;
    _sunIntensity = _sun->Intensity;
    // Linear, so progress is the share of time passed: over 10 seconds the moon is gone after 2.
    Tweens::To(this, 0.0f, 1.0f, _duration, &Sunrise::Show).Ease(Easing::Linear);
}

void Sunrise::Show(float progress) {
    // Takes pointers to members and blends each field in turn. An Atmosphere field not listed
    // below keeps its night value.
    const auto blend = [&](auto... values) {
        (((*_sky).*values = Lerp(_night.*values, (*_day).*values, progress)), ...);
    };
    blend(&Atmosphere::Zenith, &Atmosphere::Horizon, &Atmosphere::SkyLight, &Atmosphere::GroundLight,
          &Atmosphere::CloudColor, &Atmosphere::Clouds, &Atmosphere::Stars, &Atmosphere::SunGlow, &Atmosphere::SunSize,
          &Atmosphere::HazeDistance);
    // The bounds are reversed so that the light falls: full at 0, half at 0.1, none at 0.2.
    _moon->Intensity = _moonIntensity * InverseLerp(Moonset, 0, progress);
    // Rises from 0 at a progress of 0.2 through half at 0.6 to its recorded intensity at 1.
    _sun->Intensity = _sunIntensity * InverseLerp(Moonset, 1, progress);
    _sun->SetEnabled(progress >= Moonset);
}

void FiresOut::Describe(Fields& fields) {
    fields.Required("Land", _land);
    fields.Optional("Duration", _duration).Positive();
}

void FiresOut::OnEnable() {
    for (const Ref<MeshRenderer>& renderer : _land->GetAllInChildren<MeshRenderer>()) {
        // Captures the reference by value, since the tween runs on after the loop has ended.
        const auto dim = [renderer](float power) { renderer->Block().SetFloat(Properties::EmissionPower, power); };
        Tweens::To(this, 1.0f, ColdPower, _duration, dim).Ease(Easing::Smooth);
    }
}

}  // namespace Quorvil
