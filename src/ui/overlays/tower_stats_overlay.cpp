#include "ui/overlays/tower_stats_overlay.h"

#include "combat/towers/tower_base.h"
#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"

namespace Quorvil {

REGISTER_TYPE(TowerStatsOverlay);

void TowerStatsOverlay::Describe(Fields& fields) {
    fields.Required("Text", Text);
}

void TowerStatsOverlay::Setup(TowerBase& tower) {
    _tower = &tower;
}

void TowerStatsOverlay::Update() {
    const Camera* camera = Camera::Main();
    if (!_tower || !camera) return;
    Text->SetText(_tower->GetStats());
    Object().SetRotation(LookRotation(Position() - camera->Position()));
}

}  // namespace Quorvil
