/*
 * Holds geometry that is built as late as possible. New data or a new source drops the old
 * geometry and raises the version; the first request for data, bounds or patches then runs Build,
 * which calls the source and cuts the triangles into patches with a box each.
 */
#include "engine/render/mesh.h"

#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

// A multiple of three, so that no triangle is split between two patches.
constexpr std::uint32_t IndicesPerPatch = 3 * 256;

bool IsWellFormed(const MeshData& data) {
    return data.Indices.size() % 3 == 0 &&
           std::ranges::all_of(data.Indices, [&](std::uint32_t index) { return index < data.Vertices.size(); });
}

}  // namespace

Mesh::Mesh(MeshData data) {
    SetData(std::move(data));
}

// The check comes before any change, so a throw leaves the old geometry in place. SetSource clears
// _data, so the new data must be stored after it.
void Mesh::SetData(MeshData data) {
    if (!IsWellFormed(data)) throw std::invalid_argument("a mesh's indices must be whole triangles of its vertices");
    SetSource(nullptr);
    _data = std::move(data);
}

void Mesh::SetSource(std::function<void(MeshData&)> build) {
    _source = std::move(build);
    _data.Clear();
    _built = false;
    ++_version;
}

const MeshData& Mesh::Data() const {
    if (!_built) Build();
    return _data;
}

const Bounds& Mesh::LocalBounds() const {
    if (!_built) Build();
    return _bounds;
}

std::span<const Mesh::Patch> Mesh::Patches() const {
    if (!_built) Build();
    return _patches;
}

void Mesh::Build() const {
    _built = true;
    _bounds = {};
    _patches.clear();
    // The source is taken out of the member as it runs, so what it captured is released once it is
    // done.
    if (_source) std::exchange(_source, nullptr)(_data);

    const auto indexCount = static_cast<std::uint32_t>(_data.Indices.size());
    // 1800 indices give patches of 768, 768 and 264.
    for (std::uint32_t first = 0; first < indexCount; first += IndicesPerPatch) {
        Patch& patch = _patches.emplace_back(Patch{first, std::min(IndicesPerPatch, indexCount - first)});
        for (std::uint32_t index : std::span(_data.Indices).subspan(first, patch.IndexCount)) {
            patch.Box.Include(_data.Vertices.at(index).Position);
        }
        _bounds.Include(patch.Box.Min);
        _bounds.Include(patch.Box.Max);
    }
}

}  // namespace Engine
