/*
 * Drives the look of a tower through its mesh renderers. Attach collects them, and the setters
 * then write one value to each: dissolve, glow, clip heights and tint go through the renderer's
 * property block, emission through a keyword on its own material. Before Attach the list is empty,
 * so the setters reach no renderer.
 */
#include "match/pads/tower_finish.h"

#include "engine/render/mesh_renderer.h"

namespace Quorvil {
namespace {

constexpr PropertyId Dissolve{"_Dissolve"};
constexpr PropertyId GlowColor{"_GlowColor"};
constexpr PropertyId ClipTop{"_ClipTop"};
constexpr PropertyId ClipBottom{"_ClipBottom"};

// Metres above the tower's foot.
constexpr float ClipTopHeight = 0.75f;
constexpr float ClipBottomHeight = 0.5f;

}  // namespace

template <class Action>
void TowerFinish::ForEach(Action action) {
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        if (renderer) action(*renderer);
    }
}

void TowerFinish::Attach(const SceneObject& tower) {
    _renderers = tower.GetAllInChildren<MeshRenderer>(Inactive::Include);
    _tint = Colors::White;
    ForEach([&](MeshRenderer& renderer) {
        // Both heights are absolute, so the tower must already stand in its place: at y = 2 the
        // top is 2.75 and the bottom 2.5. Moving it later needs another Attach.
        renderer.Block().SetFloat(ClipTop, tower.Position().y + ClipTopHeight);
        renderer.Block().SetFloat(ClipBottom, tower.Position().y + ClipBottomHeight);
    });
}

void TowerFinish::SetDissolve(float t) {
    ForEach([&](MeshRenderer& renderer) { renderer.Block().SetFloat(Dissolve, t); });
}

void TowerFinish::SetDissolveGlow(Color color) {
    ForEach([&](MeshRenderer& renderer) { renderer.Block().SetColor(GlowColor, color); });
}

void TowerFinish::SetEmission(bool on) {
    ForEach([&](MeshRenderer& renderer) { renderer.OwnMaterial().SetKeyword(EmissionKeyword, on); });
}

void TowerFinish::SetTint(Color tint) {
    _tint = tint;
    ForEach([&](MeshRenderer& renderer) { renderer.Block().SetColor(Properties::Tint, tint); });
}

}  // namespace Quorvil
