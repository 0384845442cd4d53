/*
 * Collects a frame's pieces as items that refer either to a mesh or to a range of one shared
 * geometry buffer. `Begin` comes first: it empties the list and takes from the views what the
 * visibility tests and the billboards need. Meshes added singly and instance transforms are only
 * referred to, while other geometry is copied.
 */
#include "engine/render/draw_list.h"

#include "engine/render/mesh.h"

namespace Engine {

void DrawList::Begin(std::span<const View> views, LayerMask layers) {
    _items.clear();
    _geometry.Clear();
    _frusta.clear();
    _layers = layers;
    _viewerPosition = Vec3(0);
    for (const View& view : views) {
        _frusta.emplace_back(view.WorldToClip());
        // Adds up to the mean position of all views.
        _viewerPosition += view.Position / static_cast<float>(views.size());
    }
    const View& first = views.front();
    // The tangents' difference is the height seen one metre ahead: 1000 pixels over tangents of
    // 0.5 and -0.5 make 1000 pixels per metre. The first view stands for all.
    _pixelsPerMetre = static_cast<float>(first.Target.Height) / (first.Tangents.Up - first.Tangents.Down);
}

bool DrawList::IsVisible(const Bounds& worldBox) const {
    return std::ranges::any_of(_frusta, [&](const Frustum& frustum) { return frustum.Touches(worldBox); });
}

bool DrawList::IsVisible(const Vec3& centre, float radius) const {
    return std::ranges::any_of(_frusta, [&](const Frustum& frustum) { return frustum.Touches(centre, radius); });
}

void DrawList::AddMesh(const Drawing& how, const Mesh& mesh, const Tracked& owner) {
    if (!how.Surface || mesh.Patches().empty()) return;
    _items.push_back({.How = how, .Shape = &mesh, .Owner = &owner});
}

void DrawList::AddInstances(const Drawing& how, const Mesh& mesh, std::span<const Mat4> transforms) {
    if (!how.Surface || mesh.Patches().empty() || transforms.empty()) return;
    AddGeometry(how, mesh.Data());
    // This must follow directly, while the last item is the one just added.
    _items.back().Instances = transforms;
}

void DrawList::AddGeometry(const Drawing& how, std::span<const Vertex> vertices,
                           std::span<const std::uint32_t> indices) {
    if (!how.Surface || indices.empty()) return;
    // The ranges start at the buffers' present sizes, so the item is made before the copying.
    // Indices are copied unchanged and count from the item's `FirstVertex`.
    _items.push_back({.How = how,
                      .FirstVertex = static_cast<std::uint32_t>(_geometry.Vertices.size()),
                      .VertexCount = static_cast<std::uint32_t>(vertices.size()),
                      .FirstIndex = static_cast<std::uint32_t>(_geometry.Indices.size()),
                      .IndexCount = static_cast<std::uint32_t>(indices.size())});
    _geometry.Vertices.insert(_geometry.Vertices.end(), vertices.begin(), vertices.end());
    _geometry.Indices.insert(_geometry.Indices.end(), indices.begin(), indices.end());
}

MeshData& DrawList::Scratch() {
    _scratch.Clear();
    return _scratch;
}

}  // namespace Engine
