#pragma once

#include <optional>
#include <vector>

#include "engine/render/mesh_data.h"
#include "engine/render/renderer.h"

namespace Engine {

class MeshRenderer;

inline constexpr PropertyId ShadowTexProperty{"_ShadowTex"};

/// Casts its material's "_ShadowTex", tinted by "_Color", straight down onto the mesh renderers that are marked
/// `Static`. Of its object's rotation only the heading counts, and its scale does not.
class Projector : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;

    float OrthographicSize = 1;  ///< Metres from the picture's middle to its edge.
    float Reach = 3;             ///< Metres above and below the object within which the ground is marked.

private:
    void OnEnable() override;
    const char* StockMaterialPath() const override { return "Materials/Effects/Projector"; }

    /// Maps the marked space to the cube from -1 to 1.
    Mat4 WorldToBox() const;
    void CutFrom(const MeshRenderer& receiver, const Mat4& worldToBox);

    std::vector<Ref<MeshRenderer>> _receivers;
    MeshData _decal;              ///< The ground's own triangles, cut to the picture's edges.
    std::optional<Mat4> _cutFor;  ///< `WorldToBox` when `_decal` was made.
};

}  // namespace Engine
