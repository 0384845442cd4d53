/*
 * Keeps the list of enabled renderers and the meshes queued for instancing, and passes both to a
 * draw list. Each renderer stores its own index in the list, so it can be taken out without a
 * search. Queued instances belong to one frame number: the first queue or collect in a new frame
 * drops the old ones, and further collects in that frame see them again.
 */
#include "engine/render/render_scene.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Engine {

RenderScene& RenderScene::Current() {
    return World::Get<RenderScene>();
}

void RenderScene::Add(Renderer& renderer) {
    if (renderer._sceneIndex >= 0) return;
    renderer._sceneIndex = static_cast<int>(_renderers.size());
    _renderers.push_back(&renderer);
}

void RenderScene::Remove(Renderer& renderer) {
    if (renderer._sceneIndex < 0) return;
    // The last renderer fills the hole, so the list's order can change. When the one removed is
    // itself the last, the next line rewrites its index, so -1 must be set at the end.
    _renderers[renderer._sceneIndex] = _renderers.back();
    _renderers.back()->_sceneIndex = renderer._sceneIndex;
    _renderers.pop_back();
    renderer._sceneIndex = -1;
}

void RenderScene::QueueInstances(Mesh& mesh, Material& material, std::span<const Mat4> transforms,
                                 const PropertyBlock* block) {
    DropOldInstances();
    if (_instancedCount == _instanced.size()) _instanced.emplace_back();
    InstancedDraw& draw = _instanced[_instancedCount++];
    draw.Shape = &mesh;
    draw.Surface = &material;
    draw.Transforms.assign(transforms.begin(), transforms.end());
    // The entry may be a reused one, so without a block its old properties must be cleared.
    if (block) {
        draw.Block = *block;
    } else {
        draw.Block.ClearProperties();
    }
}

void RenderScene::DropOldInstances() {
    if (std::exchange(_instancedFrame, Time::Frame()) != Time::Frame()) _instancedCount = 0;
}

void RenderScene::Collect(DrawList& list) {
    // `Submit` must not add or remove renderers, because this loop walks the list itself.
    for (Renderer* renderer : _renderers) {
        if (list.Shows(renderer->Object().GetLayer())) Guarded(renderer, [&] { renderer->Submit(list); });
    }
    DropOldInstances();
    for (const InstancedDraw& draw : std::span(_instanced).first(_instancedCount)) {
        if (!draw.Shape || !draw.Surface) continue;
        list.AddInstances({.Surface = draw.Surface, .Block = &draw.Block}, *draw.Shape, draw.Transforms);
    }
    Collecting.Emit(list);
}

const std::vector<QualitySettings>& RenderScene::QualityLevels() {
    if (!_qualityLevels) _qualityLevels = &Assets::Load<Engine::QualityLevels>("Engine/Quality").Levels;
    return *_qualityLevels;
}

}  // namespace Engine
