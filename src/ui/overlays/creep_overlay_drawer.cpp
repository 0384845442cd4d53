/*
 * Collects one bar for each living, hurt creep into parallel arrays every frame and draws them
 * with a single instanced call. Slot i of the matrices, health values and shield values belongs to
 * the same creep, and `_barCount` tells how many slots are in use.
 */
#include "ui/overlays/creep_overlay_drawer.h"

#include "combat/creeps/creep_unit.h"
#include "core/context/qv_project_context.h"
#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "match/spawning/creep_factory.h"

namespace Quorvil {

namespace {

constexpr PropertyId HealthValues{"_HealthValues"};
constexpr PropertyId ShieldValues{"_ShieldValues"};
constexpr PropertyId DrawValues{"_DrawValues"};
const Vec3 BarShape{0.3f, 0.07f, 0};

// A `max` of 0, as for a creep without a shield, gives an empty bar and avoids the division.
float Share(float value, int max) {
    return max == 0 ? 0 : Clamp01(value / static_cast<float>(max));
}

}  // namespace

REGISTER_TYPE(CreepOverlayDrawer);

void CreepOverlayDrawer::Describe(Fields& fields) {
    fields.Optional("Mesh", _mesh);
    fields.Optional("Material", _material);
    fields.Optional("SizeFalloff", _sizeFalloff);
    fields.Optional("Size", _size).Positive();
}

void CreepOverlayDrawer::Start() {
    _factory = QVProjectContext::Resolve<CreepFactory>();
    // Only creeps that show a bar take a slot.
    _block.SetFloatArray(DrawValues, std::vector<float>(MaxBars, 1));
}

void CreepOverlayDrawer::LateUpdate() {
    // Reset before the early return, so that `BarCount` reports 0 when nothing can be drawn.
    _barCount = 0;
    const Camera* camera = Camera::Main();
    if (!_mesh || !_material || !camera) return;

    for (const Ref<CreepUnit>& creep : _factory->AllSpawned()) {
        // Creeps beyond the last slot get no bar this frame.
        if (_barCount == MaxBars) break;
        if (!creep->FullHp() && creep->Hp.Value() > 0) AddBar(*creep, camera->Position());
    }
    if (_barCount == 0) return;
    _block.SetFloatArray(HealthValues, _healthValues);
    _block.SetFloatArray(ShieldValues, _shieldValues);
    // Slots past `_barCount` may hold values from earlier frames, so only the first ones are
    // drawn.
    Graphics::DrawInstances(*_mesh, *_material, std::span(_matrices).first(_barCount), &_block);
}

void CreepOverlayDrawer::AddBar(const CreepUnit& creep, Vec3 eye) {
    const Vec3 position = creep.OverlayPosition();
    const float distance = Distance(eye, position);
    // Growing with distance cancels the perspective, which leaves the apparent size to the
    // falloff. By default 15 metres give 15 / 0.05 * 0.3 = 90.
    const float scale = distance / _size * _sizeFalloff.Evaluate(distance);
    _matrices[_barCount] = Compose(position, LookRotation(position - eye), BarShape * scale);
    _healthValues[_barCount] = Share(creep.Hp.Value(), creep.MaxHp);
    _shieldValues[_barCount] = Share(creep.Shield.Value(), creep.MaxShield);
    ++_barCount;
}

}  // namespace Quorvil
