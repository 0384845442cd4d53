#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/prelude.h"
#include "engine/render/mesh.h"
#include "engine/render/models/palette.h"

namespace Quorvil {

struct LandStyle;

/// A model in a region's colours.
struct Prop {
    MeshData Geometry;
    float Radius = 0;
    float Height = 0;
    std::optional<Vertex> Lamp;  ///< The mean of what glows on it.
};

/// The models of a region's scenery, built in its colours. Building reads the models' assets, which only the game
/// thread may do, so it goes a model at a time; once built, the kit is plain data that any thread may read.
class PropKit {
public:
    explicit PropKit(const LandStyle& style);
    PropKit(const PropKit&) = delete;
    PropKit& operator=(const PropKit&) = delete;

    bool IsBuilt() const { return _unbuilt.empty(); }
    /// Builds the next model.
    void Step();

    // Complete once all are built. Each list follows the style's list of the same name.
    const Prop* Bridge = nullptr;
    const Prop* Cover = nullptr;
    std::vector<const Prop*> Buildings;
    std::vector<const Prop*> LongBuildings;
    std::vector<const Prop*> Features;
    std::vector<const Prop*> Scattered;  ///< For the style's `Props`.
    std::vector<const Prop*> Landmarks;

private:
    const Prop* Want(const Mesh& model);

    Palette _palette;
    std::map<const Mesh*, Prop> _props;  ///< The key only tells the models apart.
    std::vector<std::pair<Ref<const Mesh>, Prop*>> _unbuilt;
};

}  // namespace Quorvil
