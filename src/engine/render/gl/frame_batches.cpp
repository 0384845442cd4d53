/*
 * Build turns a draw list into sorted entries for each pass, then into batches that are ranges of
 * one shared index buffer; Draw replays the batches of a pass. Meshes live on in a pool between
 * frames, while loose geometry is uploaded anew each time. Both find their transforms and tints in
 * the object table, pooled meshes in the lower rows and the frame's geometry after them. Batches
 * point at entries, and entries at the list's items, so neither may change between Build and the
 * last Draw.
 */
#include "engine/render/gl/frame_batches.h"

#include "engine/render/gl/draw_state.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

bool IsShadowPass(Pass pass) {
    return pass == Pass::StaticShadows || pass == Pass::MovingShadows;
}

int OrderOf(const Drawing& how) {
    return how.RenderOrder.value_or(how.Surface->RenderOrder);
}

// Only opaque, depth-tested surfaces count as solid. An opaque one whose order reaches
// `RenderOrders::Transparent` still goes with the blended pass, to be drawn in its place among
// them.
Pass VisiblePassOf(const Drawing& how) {
    const bool solid = how.Surface->Blend == BlendMode::Opaque && how.Surface->DepthTest;
    return solid && OrderOf(how) < RenderOrders::Transparent ? Pass::Solid : Pass::Blended;
}

// What is drawn in the blended pass casts no shadow, whatever the item asks for.
bool CastsShadow(const Drawing& how) {
    return how.CastShadows && VisiblePassOf(how) == Pass::Solid;
}

DrawState StateIn(Pass pass, const Material& material) {
    return IsShadowPass(pass) ? DrawState::ForShadow(material) : DrawState::Of(material);
}

/// A mirroring transform turns triangles inside out, which swapping two corners undoes.
void AppendTriangles(std::vector<std::uint32_t>& to, std::span<const std::uint32_t> from, std::uint32_t firstVertex,
                     bool mirrored) {
    const std::size_t start = to.size();
    to.insert(to.end(), from.begin(), from.end());
    // Indices count from the item's own first vertex. With `firstVertex` 100, the corners 0, 1, 2
    // become 100, 101, 102, and 101, 100, 102 if mirrored.
    for (std::uint32_t& index : std::span(to).subspan(start)) index += firstVertex;
    for (std::size_t i = start; mirrored && i + 1 < to.size(); i += 3) std::swap(to[i], to[i + 1]);
}

}  // namespace

void FrameBatches::Build(const DrawList& list, const Mat4& sunClip) {
    _list = &list;
    _globals = &Graphics::Globals();
    // Ranges of dead meshes are given back before new meshes ask for room.
    _meshes.DropDead();
    _textures.DropDead();
    _indices.clear();
    _frameVertexObjects.clear();
    for (PassContent& pass : _passes) {
        pass.Entries.clear();
        pass.Batches.clear();
    }

    // Meshes go first, because the rows for loose geometry start where the pool's rows end, and
    // that is known only once every mesh has been placed.
    const Frustum sun(sunClip);
    for (const DrawList::Item& item : list.Items()) {
        if (item.Shape) AddMesh(item, sun);
    }
    _objectCount = _meshes.ObjectsInUse();
    for (const DrawList::Item& item : list.Items()) {
        if (!item.Shape) AddGeometry(item);
    }

    // This must come before the joining, which would otherwise build batches for shadows that have
    // not changed.
    SkipUnchangedStaticShadows(sunClip);
    Join(Pass::StaticShadows, {&sun, 1});
    Join(Pass::MovingShadows, {&sun, 1});
    Join(Pass::Solid, list.Frusta());
    Join(Pass::Blended, list.Frusta());
    Upload();
}

// An item out of sight may still throw a shadow into view, so the two tests are separate, and only
// an item that fails both is left out of the pool and the table.
void FrameBatches::AddMesh(const DrawList::Item& item, const Frustum& sun) {
    const Drawing& how = item.How;
    const Bounds box = item.Shape->LocalBounds().Transformed(how.Transform);
    const bool seen = _list->IsVisible(box);
    const bool shades = CastsShadow(how) && sun.Touches(box);
    if (!seen && !shades) return;

    const MeshPool::Resident& resident = _meshes.Place(*item.Shape, *item.Owner);
    // The row is written every frame, so a mesh that only moves needs no new vertices.
    _objects.Set(resident.Object, how.Transform, ValuesOf(item));
    if (seen) Enter(VisiblePassOf(how), item, resident.FirstVertex, box.Center());
    if (shades) Enter(how.Static ? Pass::StaticShadows : Pass::MovingShadows, item, resident.FirstVertex, box.Center());
}

void FrameBatches::AddGeometry(const DrawList::Item& item) {
    // Every vertex names the item's first row. This column is matched to the list's vertices by
    // position, so loose items must own their vertices in list order and without gaps.
    _frameVertexObjects.insert(_frameVertexObjects.end(), item.VertexCount, static_cast<std::int32_t>(_objectCount));
    const auto transforms = item.Instances.empty() ? std::span(&item.How.Transform, 1) : item.Instances;
    // Instances take consecutive rows, all with the same values and each with its own transform.
    for (const Mat4& transform : transforms) _objects.Set(_objectCount++, transform, ValuesOf(item));

    const Vec3 origin(transforms.front()[3]);
    Enter(VisiblePassOf(item.How), item, item.FirstVertex, origin);
    // Loose geometry never enters the static pass, which lets `SkipUnchangedStaticShadows` count
    // on every entry having a mesh.
    if (CastsShadow(item.How)) Enter(Pass::MovingShadows, item, item.FirstVertex, origin);
}

void FrameBatches::Enter(Pass pass, const DrawList::Item& item, std::uint32_t firstVertex, const Vec3& middle) {
    const Drawing& how = item.How;
    const ShaderValues values = ValuesOf(item);
    const bool shadow = IsShadowPass(pass);
    const ShaderProgram* program = _shaders.Find(shadow ? std::string_view("Shadow") : how.Surface->Shader(), values);
    const float range = Distance(how.SortPosition.value_or(middle), _list->ViewerPosition());
    // A NaN compares false with everything, which would break the ordering that `std::sort`
    // requires.
    if (!program || std::isnan(range)) return;

    Fingerprint key;
    program->AddValues(key, values);
    // Pooled and loose vertices lie in different stores, and a call can read from only one, so the
    // key tells them apart.
    key.Add(StateIn(pass, *how.Surface).Bits()).Add<int>(item.Shape != nullptr);
    // The instance count applies to a whole call, so an instanced item gets a key from its own
    // address and shares with no other.
    if (!item.Instances.empty()) key.Add(&item);
    // Shadow entries have order and range zero, so they sort by key alone and form the longest
    // batches.
    Of(pass).Entries.push_back({.Item = &item,
                                .Program = program,
                                .Key = key.Bits(),
                                .FirstVertex = firstVertex,
                                .Order = shadow ? 0 : OrderOf(how),
                                .KeepsOrder = how.KeepOrder || !how.Surface->DepthTest,
                                .Range = shadow ? 0 : range});
}

void FrameBatches::SkipUnchangedStaticShadows(const Mat4& sunClip) {
    auto& entries = Of(Pass::StaticShadows).Entries;
    // The sun's matrix is part of the print, since moving it changes the whole shadow map.
    std::uint64_t print = Fingerprint().Add(sunClip).Bits();
    for (const PassEntry& entry : entries) {
        const Mesh& mesh = *entry.Item->Shape;
        // A sum, because the renderers' order changes as others come and go.
        print +=
            Fingerprint().Add(entry.Key).Add(mesh.Life()).Add(mesh.Version()).Add(entry.Item->How.Transform).Bits();
    }
    _staticShadowsChanged = std::exchange(_staticShadowPrint, print) != print;
    // Without entries the pass gets no batches, and drawing it does nothing.
    if (!_staticShadowsChanged) entries.clear();
}

void FrameBatches::Join(Pass pass, std::span<const Frustum> frusta) {
    auto& [entries, batches] = Of(pass);
    (pass == Pass::Blended ? SortBlended : SortSolid)(entries);
    // The entries are sorted by now and no longer move, so batches can keep pointers to them.
    for (const PassEntry& entry : entries) {
        const auto first = static_cast<std::uint32_t>(_indices.size());
        AppendIndices(entry, frusta);
        const auto count = static_cast<std::uint32_t>(_indices.size()) - first;
        // An entry whose patches are all out of sight adds no indices and must not start a batch.
        if (count == 0) continue;
        // Only neighbours join. Keys A, A, B, A make three batches, which keeps the order of
        // blended entries intact.
        if (batches.empty() || batches.back().First->Key != entry.Key) batches.push_back({&entry, first});
        batches.back().IndexCount += count;
    }
}

void FrameBatches::AppendIndices(const PassEntry& entry, std::span<const Frustum> frusta) {
    const DrawList::Item& item = *entry.Item;
    const bool mirrored = glm::determinant(glm::mat3(item.How.Transform)) < 0;
    if (!item.Shape) {
        const auto indices = std::span(_list->Geometry().Indices).subspan(item.FirstIndex, item.IndexCount);
        return AppendTriangles(_indices, indices, entry.FirstVertex, mirrored);
    }

    const std::span<const std::uint32_t> indices = item.Shape->Data().Indices;
    const auto patches = item.Shape->Patches();
    for (const Mesh::Patch& patch : patches) {
        // A mesh with a single patch was already tested as a whole in `AddMesh`.
        if (patches.size() > 1) {
            const Bounds box = patch.Box.Transformed(item.How.Transform);
            // A patch is kept if any one view touches it, because all views share the same
            // indices.
            if (std::ranges::none_of(frusta, [&](const Frustum& frustum) { return frustum.Touches(box); })) continue;
        }
        AppendTriangles(_indices, indices.subspan(patch.FirstIndex, patch.IndexCount), entry.FirstVertex, mirrored);
    }
}

void FrameBatches::Upload() {
    _objects.Upload(_objectCount);
    _frameVertices.Replace(_list->Geometry().Vertices, _frameVertexObjects);
    _frameVertices.Bind(_indexBuffer);
    // This fills whichever index buffer is bound, hence the bind just before. One buffer serves
    // both vertex stores.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices).size_bytes(), _indices.data(), GL_STREAM_DRAW);
}

void FrameBatches::Draw(Pass pass, DrawCounters& counters) {
    for (const Batch& batch : Of(pass).Batches) {
        const DrawList::Item& item = *batch.First->Item;
        // All entries of a batch agree on state and shader values through their key, so the first
        // one speaks for them.
        StateIn(pass, *item.How.Surface).Apply();
        batch.First->Program->Use(ValuesOf(item), _textures);
        (item.Shape ? _meshes.Store() : _frameVertices).Bind(_indexBuffer);

        const auto count = static_cast<GLsizei>(batch.IndexCount);
        // An item without instances is still drawn once.
        const auto instances = std::max<GLsizei>(1, item.Instances.size());
        const auto* offset = reinterpret_cast<const void*>(batch.FirstIndex * sizeof(std::uint32_t));
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset, instances);
        ++counters.DrawCalls;
        // A batch of 36 indices with 10 instances counts as 12 * 10 = 120 triangles.
        counters.Triangles += count / 3 * instances;
    }
}

void FrameBatches::DrawSky(DrawCounters& counters) {
    const Drawing how{.Surface = &_sky};
    const ShaderValues values(how, *_globals);
    const ShaderProgram* program = _shaders.Find(_sky.Shader(), values);
    if (!program) return;
    DrawState{.Cull = CullMode::Off}.Apply();
    program->Use(values, _textures);
    // The draw reads no vertex attributes, but a core OpenGL context still needs a vertex array
    // bound.
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++counters.DrawCalls;
    ++counters.Triangles;
}

}  // namespace Engine
