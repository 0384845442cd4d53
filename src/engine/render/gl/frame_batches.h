#pragma once

#include <vector>

#include "engine/render/gl/draw_order.h"
#include "engine/render/gl/mesh_pool.h"
#include "engine/render/gl/object_table.h"
#include "engine/render/gl/shader_library.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/graphics_device.h"

namespace Engine {

enum class Pass { StaticShadows, MovingShadows, Solid, Blended };

/// Turns a frame's draw list into as few draw calls as it can: it culls, sorts, and strings the indices of everything
/// that can share a call together.
class FrameBatches {
public:
    explicit FrameBatches(ShaderLibrary& shaders) : _shaders(shaders) {}

    /// `sunClip` bounds the shadows. The list must stay as it is until the last `Draw`.
    void Build(const DrawList& list, const Mat4& sunClip);
    /// Into the bound framebuffer.
    void Draw(Pass pass, DrawCounters& counters);
    void DrawSky(DrawCounters& counters);

    /// The pass of static shadows is built only when it differs from the frame before, or after `ForgetStaticShadows`.
    bool StaticShadowsChanged() const { return _staticShadowsChanged; }
    void ForgetStaticShadows() { _staticShadowPrint = 0; }

private:
    struct Batch {
        const PassEntry* First = nullptr;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };
    struct PassContent {
        std::vector<PassEntry> Entries;
        std::vector<Batch> Batches;
    };

    PassContent& Of(Pass pass) { return _passes[static_cast<int>(pass)]; }
    const PassContent& Of(Pass pass) const { return _passes[static_cast<int>(pass)]; }

    void AddMesh(const DrawList::Item& item, const Frustum& sun);
    void AddGeometry(const DrawList::Item& item);
    void Enter(Pass pass, const DrawList::Item& item, std::uint32_t firstVertex, const Vec3& middle);
    void SkipUnchangedStaticShadows(const Mat4& sunClip);
    void Join(Pass pass, std::span<const Frustum> frusta);
    void AppendIndices(const PassEntry& entry, std::span<const Frustum> frusta);
    void Upload();
    ShaderValues ValuesOf(const DrawList::Item& item) const { return {item.How, *_globals}; }

    ShaderLibrary& _shaders;
    TextureCache _textures;
    MeshPool _meshes;
    VertexStore _frameVertices;
    ObjectTable _objects;
    GlBuffer _indexBuffer;
    GlVertexArray _noVertices;
    Material _sky{"Sky"};

    const DrawList* _list = nullptr;
    const PropertyBlock* _globals = nullptr;
    std::array<PassContent, 4> _passes;
    std::vector<std::uint32_t> _indices;
    std::vector<std::int32_t> _frameVertexObjects;
    std::uint32_t _objectCount = 0;
    std::uint64_t _staticShadowPrint = 0;
    bool _staticShadowsChanged = false;
};

}  // namespace Engine
