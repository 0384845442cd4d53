#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/frustum.h"
#include "engine/render/mesh_data.h"
#include "engine/render/view.h"
#include "engine/scene/layers.h"

namespace Engine {

class Material;
class Mesh;
class PropertyBlock;
class Texture;
class Tracked;

/// How one piece of geometry is drawn. All that it points to must live until the frame has been drawn.
/// Pieces share a draw call when shader, state, textures and values agree, even if their materials are copies.
struct Drawing {
    const Material* Surface = nullptr;
    const PropertyBlock* Block = nullptr;
    const Texture* MainTexture = nullptr;  ///< Overrides "_MainTex".
    Mat4 Transform{1.0f};
    /// Blended pieces are drawn from far to near by this point in the world; by default the transform's origin, or a
    /// mesh's middle. Those that test depth are sorted only against pieces that can share their draw call.
    std::optional<Vec3> SortPosition;
    /// Sorts strictly, as pieces without a depth test are: those with one `SortPosition` keep the order of adding.
    bool KeepOrder = false;
    std::optional<int> RenderOrder;  ///< Overrides the material's.
    bool CastShadows = false;
    bool Static = false;  ///< Seldom changes, so its shadow is kept from frame to frame.
};

/// What one frame shows, gathered once for all of its views.
class DrawList {
public:
    struct Item {
        Drawing How;
        const Mesh* Shape = nullptr;     ///< Nothing for a range of `Geometry()`.
        const Tracked* Owner = nullptr;  ///< Of a mesh that is drawn once.
        std::span<const Mat4> Instances;
        std::uint32_t FirstVertex = 0, VertexCount = 0, FirstIndex = 0, IndexCount = 0;
    };

    /// Between the eyes: what billboards turn to.
    const Vec3& ViewerPosition() const { return _viewerPosition; }
    /// The height in pixels of a thing that is one metre tall and one metre away.
    float PixelsPerMetre() const { return _pixelsPerMetre; }
    bool IsVisible(const Bounds& worldBox) const;
    bool IsVisible(const Vec3& centre, float radius) const;
    bool Shows(Layer layer) const { return _layers.Contains(layer); }

    /// Culled for you. The graphics card keeps a copy of the mesh for each owner, for as long as that lives.
    void AddMesh(const Drawing& how, const Mesh& mesh, const Tracked& owner);
    /// One draw call of its own, not culled; `gl_InstanceID` is the index into `transforms`.
    void AddInstances(const Drawing& how, const Mesh& mesh, std::span<const Mat4> transforms);
    /// Copies geometry for this frame only. It is not culled, so ask `IsVisible` before making it.
    void AddGeometry(const Drawing& how, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    void AddGeometry(const Drawing& how, const MeshData& data) { AddGeometry(how, data.Vertices, data.Indices); }
    /// An empty buffer in which to make geometry for `AddGeometry` without allocating. Each call empties it again.
    MeshData& Scratch();

    /// Empties the list. There is at least one view.
    void Begin(std::span<const View> views, LayerMask layers);
    std::span<const Frustum> Frusta() const { return _frusta; }
    std::span<const Item> Items() const { return _items; }
    const MeshData& Geometry() const { return _geometry; }

private:
    std::vector<Item> _items;
    MeshData _geometry;
    MeshData _scratch;
    std::vector<Frustum> _frusta;
    Vec3 _viewerPosition{0.0f};
    float _pixelsPerMetre = 1.0f;
    LayerMask _layers;
};

}  // namespace Engine
