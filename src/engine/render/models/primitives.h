#pragma once

#include <span>

#include "engine/render/models/surface.h"

/// The shapes that models are made of. Each stands upright along Y and is centred on the origin unless it says
/// otherwise. Radii reach the corners, and a flat side looks along +Z.
namespace Engine::Primitives {

constexpr float FullCircle = 360;

/// How a prism departs from having straight sides and sharp edges.
struct Styling {
    float Bevel = 0;  ///< Metres cut off the edges.
    Vec2 Taper{1};    ///< Scale of the top along X and Z.
    Vec2 Lean{0};     ///< Metres by which the top is shifted along X and Z.
};

/// How a shape goes round its axis.
struct Sweep {
    int Sides = 8;
    float Arc = FullCircle;  ///< Degrees, centred on +Z.
};

Surface Box(Vec3 size, const Styling& styling = {});
/// `outline` holds (x, z) points, in either order.
Surface Extrude(std::span<const Vec2> outline, float height, const Styling& styling = {});
Surface Cylinder(float radius, float height, const Sweep& sweep = {}, const Styling& styling = {});
/// A pipe or a washer; with no height, a flat ring that looks up.
Surface Ring(float innerRadius, float outerRadius, float height, const Sweep& sweep = {});
Surface Sphere(float radius, const Sweep& sweep = {});
/// The upper half of a sphere, with its base at height 0.
Surface Dome(float radius, const Sweep& sweep = {});
Surface Torus(float radius, float tubeRadius, const Sweep& sweep = {});
/// Flat, looking up.
Surface Quad(Vec2 size);
/// Turns (radius, y) points round Y. The ends are closed towards the axis, unless the last point repeats the first.
Surface Lathe(std::span<const Vec2> profile, const Sweep& sweep = {});
/// Follows `path`, with mitred bends and closed ends.
Surface Tube(std::span<const Vec3> path, float startRadius, float endRadius, int sides);
/// A faceted boulder with a flat underside that exactly fills `size`.
Surface Rock(Vec3 size, uint32_t seed, int sides = 6);

}  // namespace Engine::Primitives
