#pragma once

#include <optional>
#include <vector>

#include "engine/base/signal.h"
#include "engine/render/property_block.h"

namespace Engine {

class Camera;
class DrawList;
class Environment;
class Light;
class Material;
class Mesh;
class Renderer;
struct QualitySettings;

/// A world's register of what can be drawn, and its graphics settings. The game reaches it through `Graphics`.
class RenderScene : public Tracked {
public:
    static constexpr int DefaultQualityLevel = 1;

    static RenderScene& Current();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    const std::vector<Renderer*>& Renderers() const { return _renderers; }

    void QueueInstances(Mesh& mesh, Material& material, std::span<const Mat4> transforms, const PropertyBlock* block);
    /// Has everything that the list's layers show submit itself.
    void Collect(DrawList& list);

    const std::vector<QualitySettings>& QualityLevels();

    // Those that are enabled, oldest first.
    std::vector<Camera*> Cameras;
    std::vector<Light*> Lights;
    std::vector<Environment*> Environments;

    Signal<DrawList&> Collecting;
    PropertyBlock Globals;
    Vec2 ScreenSize{1280, 720};
    int QualityLevel = DefaultQualityLevel;
    int TargetFrameRate = 0;
    bool WarmUpRequested = false;

private:
    struct InstancedDraw {
        Ref<Mesh> Shape;
        Ref<Material> Surface;
        std::vector<Mat4> Transforms;
        PropertyBlock Block;
    };

    void DropOldInstances();

    std::vector<Renderer*> _renderers;
    std::vector<InstancedDraw> _instanced;  ///< Entries past the count are kept for their memory.
    std::size_t _instancedCount = 0;
    std::int64_t _instancedFrame = 0;
    const std::vector<QualitySettings>* _qualityLevels = nullptr;
};

}  // namespace Engine
