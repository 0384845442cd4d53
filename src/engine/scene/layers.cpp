/*
 * Answers questions about layers and tags from a table read out of "Engine/Layers" and reached
 * through World. A layer is its position in that list, so reordering the data changes what a
 * stored index or mask means.
 */
#include "engine/scene/layers.h"

#include "engine/assets/fields.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

struct LayerTable {
    std::vector<std::string> Layers;
    std::vector<std::string> Tags;

    LayerTable() {
        const DataNode& data = Assets::ReadData("Engine/Layers");
        Fields::Of(*this).Read(data, {});
        // LayerMask has 32 bits, one per layer, so 31 is the highest index that fits.
        if (Layers.size() > std::numeric_limits<std::uint32_t>::digits) data["Layers"].Fail("more than 32 layers");
    }
    void Describe(Fields& fields) {
        fields.Required("Layers", Layers).NotEmpty();
        fields.Optional("Tags", Tags);
    }
};

}  // namespace

std::optional<Layer> Layer::Find(std::string_view name) {
    const auto& names = World::Get<LayerTable>().Layers;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return Layer{static_cast<int>(found - names.begin())};
}

Layer Layer::Named(std::string_view name) {
    if (const auto layer = Find(name)) return *layer;
    throw std::invalid_argument("there is no layer named " + std::string(name));
}

const std::string& Layer::Name() const {
    return World::Get<LayerTable>().Layers.at(Index);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // Layers 0 and 3 give 1 | 8 = 9. A repeated name changes nothing; an unlisted one throws from
    // Named.
    for (const std::string_view name : names) mask.Bits |= 1u << Layer::Named(name).Index;
    return mask;
}

bool IsKnownTag(std::string_view tag) {
    const auto& tags = World::Get<LayerTable>().Tags;
    return std::ranges::find(tags, tag) != tags.end();
}

}  // namespace Engine
