#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/render/mesh.h"
#include "engine/render/models/palette.h"

namespace Quorvil {

/// Copies of one prop, strewn over a belt of the land.
struct PropScatter {
    void Describe(Fields& fields);

    Ref<Mesh> Model;
    int Count = 1;           ///< At most; fewer where there is no room.
    Vec2 Belt{-10, 3};       ///< From and to, in metres beyond the map's edge. Inside the map is below 0.
    Vec2 Size{0.8f, 1.25f};  ///< The least and the greatest scale.
    float Growth = 0;        ///< The share by which it is larger for each metre beyond the edge.
    float Clumping = 0;      ///< The share of the belt that stays bare between its groves.
    bool Square = false;     ///< Turned only by right angles.
};

/// One great thing on the horizon.
struct Landmark {
    void Describe(Fields& fields);

    Ref<Mesh> Model;
    Vec3 At{0};
    float Yaw = 0;
    float Size = 1;
};

/// How a region's land looks; docs/missions.md lists the paints that it needs.
struct LandStyle {
    void Describe(Fields& fields);
    /// The ground's paints, and those that replace the props' own.
    Palette Paints() const;

    PaletteChoices Colors;
    float Hills = 1;         ///< Metres of height, from the map's edge outwards.
    float Mountains = 12;    ///< Metres of height, on the horizon.
    float PeakLine = 1000;   ///< The height from which they are capped.
    float MesaCover = 0.2f;  ///< Roughly the share of the land beyond the map that is raised on cliffs.
    float MesaHeight = 1;    ///< A factor; they also grow with distance.
    float Lamplight = 0;     ///< How strongly glowing props and pools light the ground round them.

    Ref<Mesh> Bridge;                      ///< One cell long, along Z.
    Ref<Mesh> Cover;                       ///< What the secret item hides behind.
    std::vector<Ref<Mesh>> Buildings;      ///< One cell each.
    std::vector<Ref<Mesh>> LongBuildings;  ///< Two cells along X.
    std::vector<Ref<Mesh>> Features;       ///< For the cells on which a map asks for a prop.
    std::vector<PropScatter> Props;        ///< The earlier ones get their room first.
    std::vector<Landmark> Landmarks;
};

}  // namespace Quorvil
