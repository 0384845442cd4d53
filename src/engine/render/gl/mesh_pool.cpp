/*
 * Keeps one copy of a mesh's vertices for each owner, and rewrites it only when the mesh changes.
 * DropDead returns the ranges of copies whose owner or mesh is gone.
 */
#include "engine/render/gl/mesh_pool.h"

#include "engine/render/mesh.h"

namespace Engine {

const MeshPool::Resident& MeshPool::Place(const Mesh& mesh, const Tracked& owner) {
    // Owner slot 3 and mesh slot 5 give 0x0000000300000005. The key holds only slots, so the full
    // ids are compared below.
    const std::uint64_t key = std::uint64_t{owner.Life().Slot} << 32 | mesh.Life().Slot;
    const auto [entry, isNew] = _residents.try_emplace(key);
    Resident& resident = entry->second;
    if (resident.Owner == owner.Life() && resident.Shape == mesh.Life() && resident.Version == mesh.Version()) {
        return resident;
    }

    const auto& vertices = mesh.Data().Vertices;
    const auto count = static_cast<std::uint32_t>(vertices.size());
    // A changed mesh keeps its row, but its vertex count may differ, so its vertices get a new
    // range. A new resident has an empty range to free.
    const std::uint32_t object = isNew ? _objectRanges.Allocate(1) : resident.Object;
    _vertexRanges.Free(resident.FirstVertex, resident.VertexCount);
    resident = {owner.Life(), mesh.Life(), mesh.Version(), _vertexRanges.Allocate(count), count, object};
    _objectColumn.assign(count, static_cast<std::int32_t>(object));
    _store.Write(resident.FirstVertex, vertices, _objectColumn);
    return resident;
}

void MeshPool::DropDead() {
    std::erase_if(_residents, [&](const auto& entry) {
        const Resident& resident = entry.second;
        if (resident.Owner.IsAlive() && resident.Shape.IsAlive()) return false;
        _vertexRanges.Free(resident.FirstVertex, resident.VertexCount);
        _objectRanges.Free(resident.Object, 1);
        return true;
    });
}

}  // namespace Engine
