#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/gl/vertex_store.h"
#include "engine/render/range_allocator.h"

namespace Engine {

class Mesh;

/// Holds every drawn mesh in one vertex store, once for each owner. Since each copy names its own row of the
/// `ObjectTable`, any choice of them can be drawn in a single call, each with its own pose.
class MeshPool {
public:
    struct Resident {
        LifeId Owner;
        LifeId Shape;
        std::uint32_t Version = 0;
        std::uint32_t FirstVertex = 0;
        std::uint32_t VertexCount = 0;
        std::uint32_t Object = 0;
    };

    /// Uploads the copy if it is new or its mesh has changed.
    const Resident& Place(const Mesh& mesh, const Tracked& owner);
    void DropDead();

    /// The rows of the object table from this one on are free for the frame's own use.
    std::uint32_t ObjectsInUse() const { return _objectRanges.End(); }
    const VertexStore& Store() const { return _store; }

private:
    VertexStore _store;
    RangeAllocator _vertexRanges;
    RangeAllocator _objectRanges;
    std::unordered_map<std::uint64_t, Resident> _residents;
    std::vector<std::int32_t> _objectColumn;
};

}  // namespace Engine
