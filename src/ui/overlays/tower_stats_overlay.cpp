/*
 * Rewrites a label with its tower's current statistics in every update and turns it to the camera;
 * until `Setup` has named a tower, it leaves the label alone.
 */
#include "ui/overlays/tower_stats_overlay.h"

#include "combat/towers/tower_base.h"
#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/canvas/text.h"
#include "player/face_camera.h"

namespace Quorvil {

REGISTER_TYPE(TowerStatsOverlay);

void TowerStatsOverlay::Describe(Fields& fields) {
    fields.Required("Text", Text);
}

void TowerStatsOverlay::Setup(TowerBase& tower) {
    _tower = &tower;
}

void TowerStatsOverlay::Update() {
    if (!_tower) return;
    Text->SetText(_tower->GetStats());
    FaceCamera(Object());
}

}  // namespace Quorvil
