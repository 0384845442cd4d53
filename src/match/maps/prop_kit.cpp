/*
 * Gathers the models that a style names and builds them one by one. The constructor hands out
 * pointers to props that are still empty and queues their models, and Step fills one prop a call
 * until IsBuilt is true.
 */
#include "match/maps/prop_kit.h"

#include "engine/render/models/model.h"
#include "match/maps/land_style.h"

namespace Quorvil {
namespace {

constexpr float LampGlow = 1;  ///< What glows less than this lights nothing.

}  // namespace

PropKit::PropKit(const LandStyle& style) : _palette(style.Paints()) {
    Bridge = Want(*style.Bridge);
    Cover = Want(*style.Cover);
    for (const Ref<Mesh>& model : style.Buildings) Buildings.push_back(Want(*model));
    for (const Ref<Mesh>& model : style.LongBuildings) LongBuildings.push_back(Want(*model));
    for (const Ref<Mesh>& model : style.Features) Features.push_back(Want(*model));
    for (const PropScatter& scatter : style.Props) Scattered.push_back(Want(*scatter.Model));
    for (const Landmark& landmark : style.Landmarks) Landmarks.push_back(Want(*landmark.Model));
    // Built from the last, so that `Step` can take them off the end.
    std::ranges::reverse(_unbuilt);
}

// Must not be called once IsBuilt is true, as there is no last entry to take.
void PropKit::Step() {
    const auto [model, prop] = _unbuilt.back();
    _unbuilt.pop_back();
    prop->Geometry = model->SourceModel()->Build(_palette);
    float glowing = 0;
    for (const Vertex& vertex : prop->Geometry.Vertices) {
        prop->Radius = std::max(prop->Radius, Length(Flat(vertex.Position)));
        prop->Height = std::max(prop->Height, vertex.Position.y);
        if (vertex.Glow < LampGlow) continue;
        if (!prop->Lamp) prop->Lamp = vertex;
        // Keeps a running mean: heights of 2, 4 and 6 give 2, then 3, then 4. The tint stays that
        // of the first glowing vertex.
        prop->Lamp->Position = Lerp(prop->Lamp->Position, vertex.Position, 1 / ++glowing);
    }
}

const Prop* PropKit::Want(const Mesh& model) {
    // A model named twice is queued once and shared. Map entries do not move, so pointers given
    // out earlier survive later insertions.
    const auto [entry, isNew] = _props.try_emplace(&model);
    if (isNew) _unbuilt.emplace_back(&model, &entry->second);
    return &entry->second;
}

}  // namespace Quorvil
