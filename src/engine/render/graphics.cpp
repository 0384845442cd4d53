/*
 * Gives game code static access to the current `RenderScene`, where all of the state lives.
 * Nothing here calls OpenGL: settings and requests are stored in the scene, and `GraphicsDevice`
 * reads them when it draws. A setting therefore belongs to the scene that was current when it was
 * made.
 */
#include "engine/render/graphics.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/render_scene.h"

namespace Engine {

void Graphics::SetQualityLevel(int level) {
    RenderScene& scene = RenderScene::Current();
    // With four levels, 7 becomes 3 and -1 becomes 0. `Quality` relies on this, as its `at` throws
    // for a level outside the list.
    scene.QualityLevel = Clamp(level, 0, static_cast<int>(scene.QualityLevels().size()) - 1);
}

int Graphics::QualityLevel() {
    return RenderScene::Current().QualityLevel;
}

const QualitySettings& Graphics::Quality() {
    return RenderScene::Current().QualityLevels().at(QualityLevel());
}

void Graphics::SetTargetFrameRate(int rate) {
    RenderScene::Current().TargetFrameRate = rate;
}

int Graphics::TargetFrameRate() {
    return RenderScene::Current().TargetFrameRate;
}

Vec2 Graphics::ScreenSize() {
    return RenderScene::Current().ScreenSize;
}

void Graphics::SetScreenSize(Vec2 size) {
    // Each side is at least 1, so a ratio of the two never divides by zero.
    RenderScene::Current().ScreenSize = glm::max(size, 1.0f);
}

PropertyBlock& Graphics::Globals() {
    return RenderScene::Current().Globals;
}

void Graphics::DrawInstances(Mesh& mesh, Material& material, std::span<const Mat4> transforms,
                             const PropertyBlock* block) {
    RenderScene::Current().QueueInstances(mesh, material, transforms, block);
}

void Graphics::WarmUpShaders() {
    RenderScene::Current().WarmUpRequested = true;
}

bool Graphics::AreShadersWarm() {
    return RenderScene::Current().WarmUpRequested;
}

Signal<DrawList&>& Graphics::Collecting() {
    return RenderScene::Current().Collecting;
}

std::vector<MeshRenderer*> Graphics::StaticRenderers() {
    std::vector<MeshRenderer*> found;
    for (Renderer* renderer : RenderScene::Current().Renderers()) {
        auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer);
        // The cast gives null for other kinds of renderer, and those without a mesh are passed
        // over. The caller gets plain pointers and owns none of the renderers.
        if (meshRenderer && meshRenderer->Static && meshRenderer->GetMesh()) found.push_back(meshRenderer);
    }
    return found;
}

}  // namespace Engine
