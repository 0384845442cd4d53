/*
 * Builds basic shapes as loops of points that are then skinned. Shapes with straight walls go
 * through `Prism`, with `Cylinder` handing its outline to `Extrude`; round ones go through
 * `Revolve`, which turns a section round Y. `Tube` and `Rock` lay out their own loops, and `Quad`
 * is a single face. Points are complete and in their final places before any face is added, since
 * the methods of `Surface` work out loops from the whole point list and judge corners by position.
 */
#include "engine/render/models/primitives.h"

#include <algorithm>
#include <limits>

#include "engine/base/random.h"

namespace Engine::Primitives {
namespace {

using Outline = std::vector<Vec2>;

/// A bevel stops short of the middle, so that the faces between bevels survive.
constexpr float MaxBevelShare = 0.49f;

// Counts from the second axis towards the first: 0 gives (0, 1) and 90 gives (1, 0).
Vec2 Heading(float degrees) {
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

Outline Clockwise(Outline outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        // Positive when clockwise with the second axis up: the step from (0, 1) to (1, 0) adds 1.
        area += a.y * b.x - a.x * b.y;
    }
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

// An edge of no length would make `Inset` normalise a zero vector. Only neighbours are compared,
// and a last point equal to the first goes too, as loops close by themselves.
Outline WithoutRepeats(std::span<const Vec2> points) {
    Outline outline(points.begin(), points.end());
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    return outline;
}

/// Moves every edge of a clockwise outline inwards.
Outline Inset(const Outline& outline, float distance) {
    constexpr float SharpestMitre = 0.2f;
    const auto inward = [](Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); };
    const size_t count = outline.size();
    Outline inset;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = inward(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = inward(outline[i], outline[(i + 1) % count]);
        // The divisor makes each edge, rather than each corner, move by `distance`: at a square
        // corner it is 1, and 0.1 moves the point 0.1 along both normals. Its floor keeps
        // needle-sharp corners from shooting far away.
        inset.push_back(outline[i] +
                        (before + after) * distance / std::max(1 + glm::dot(before, after), SharpestMitre));
    }
    return inset;
}

// With a chamfer of 0 the corners coincide in pairs but still number eight, so `Box` can match
// such a cap to a chamfered wall.
Outline ChamferedRectangle(Vec2 half, float chamfer) {
    const Vec2 in = half - chamfer;
    return {{in.x, half.y},   {half.x, in.y},   {half.x, -in.y}, {in.x, -half.y},
            {-in.x, -half.y}, {-half.x, -in.y}, {-half.x, in.y}, {-in.x, half.y}};
}

void ApplyTaperAndLean(Surface& surface, float height, const Styling& styling) {
    if (height <= 0) return;
    for (Vec3& point : surface.Points) {
        // Runs from 0 at the bottom to 1 at the top. With a taper of 0.5, halfway up is scaled by
        // 0.75; the lean is added after scaling, so the taper does not shrink it.
        const float rise = point.y / height + 0.5f;
        const Vec2 moved = Vec2(point.x, point.z) * glm::mix(Vec2(1), styling.Taper, rise) + styling.Lean * rise;
        point = {moved.x, point.y, moved.y};
    }
}

/// `wall` is the outline at the waist; `cap` is that of the top and bottom, `bevel` further out.
Surface Prism(const Outline& wall, const Outline& cap, float height, float bevel, const Styling& styling) {
    Surface surface;
    const auto addLoop = [&](const Outline& outline, float y) {
        for (Vec2 point : outline) surface.Points.emplace_back(point.x, y, point.y);
    };
    addLoop(cap, -height / 2);
    addLoop(wall, -height / 2 + bevel);
    addLoop(wall, height / 2 - bevel);
    addLoop(cap, height / 2);
    // Has to come before the faces: a taper of 0 brings the top points together, and only then can
    // `AddFace` make triangles of the quads there. With no bevel, `cap` and `wall` coincide and
    // the faces between them drop out.
    ApplyTaperAndLean(surface, height, styling);
    surface.JoinLoops(wall.size());
    surface.CapLoops(wall.size());
    return surface;
}

/// Sweeps a closed section of (radius, y) points round Y.
Surface Revolve(const Outline& section, const Sweep& sweep) {
    const bool whole = sweep.Arc >= FullCircle;
    const float step = std::min(sweep.Arc, FullCircle) / sweep.Sides;
    // Starting half a step in turns a flat side towards +Z: 8 sides start at 22.5 degrees. A part
    // arc is centred there instead, so 90 degrees run from -45 to 45.
    const float start = whole ? step / 2 : -sweep.Arc / 2;
    const Outline loop = Clockwise(section);
    Surface surface;
    for (int side = 0; side <= sweep.Sides; ++side) {
        // A whole turn ends with a copy of its first loop, since `JoinLoops` does not wrap round;
        // the remainder makes the copy exact.
        const Vec2 heading = Heading(start + step * (whole ? side % sweep.Sides : side));
        for (Vec2 point : loop) surface.Points.emplace_back(heading.x * point.x, point.y, heading.y * point.x);
    }
    surface.JoinLoops(loop.size());
    if (!whole) surface.CapLoops(loop.size());
    return surface;
}

/// Points of a circle in the (radius, y) plane, from its top down to `degrees`.
Outline Meridian(float radius, float degrees, int steps) {
    Outline points;
    for (int i = 0; i <= steps; ++i) points.push_back(Heading(degrees * i / steps) * radius);
    if (degrees == FullCircle / 2) points.back().x = 0;
    return points;
}

void FitInto(Surface& surface, Vec3 size) {
    Bounds box;
    for (Vec3 point : surface.Points) box.Include(point);
    for (Vec3& point : surface.Points) point = ((point - box.Min) / box.Size() - 0.5f) * size;
}

}  // namespace

Surface Box(Vec3 size, const Styling& styling) {
    // The limit follows the smallest measure: at (1, 0.2, 1) a bevel of 0.2 is cut to 0.098.
    const float bevel = std::min(styling.Bevel, MaxBevelShare * std::min({size.x, size.y, size.z}));
    const Vec2 half = Vec2(size.x, size.z) / 2.0f;
    return Prism(ChamferedRectangle(half, bevel), ChamferedRectangle(half - bevel, 0), size.y, bevel, styling);
}

Surface Extrude(std::span<const Vec2> outline, float height, const Styling& styling) {
    const Outline wall = Clockwise(WithoutRepeats(outline));
    if (wall.size() < 3) return {};
    const float bevel = std::min(styling.Bevel, MaxBevelShare * height);
    return Prism(wall, Inset(wall, bevel), height, bevel, styling);
}

Surface Cylinder(float radius, float height, const Sweep& sweep, const Styling& styling) {
    Outline outline;
    const bool whole = sweep.Arc >= FullCircle;
    const float step = std::min(sweep.Arc, FullCircle) / sweep.Sides;
    const float start = whole ? step / 2 : -sweep.Arc / 2;
    // A part arc needs one more rim point than it has sides, and then the centre to close the
    // wedge: 8 sides give 10 points.
    for (int i = 0; i < sweep.Sides + !whole; ++i) outline.push_back(Heading(start + step * i) * radius);
    if (!whole) outline.emplace_back(0);
    Styling limited = styling;
    limited.Bevel = std::min(styling.Bevel, MaxBevelShare * radius);
    return Extrude(outline, height, limited);
}

Surface Ring(float innerRadius, float outerRadius, float height, const Sweep& sweep) {
    const float top = height / 2;
    const Outline section{{innerRadius, top}, {outerRadius, top}, {outerRadius, -top}, {innerRadius, -top}};
    Surface surface = Revolve(section, sweep);
    // With no height the top and bottom faces lie in one plane, and those looking down are
    // dropped.
    if (height <= 0) std::erase_if(surface.Faces, [&](const auto& face) { return surface.AreaVector(face).y < 0; });
    return surface;
}

Surface Sphere(float radius, const Sweep& sweep) {
    // Half as many steps as sides, rounded up: 8 sides give 4 bands of 45 degrees.
    return Revolve(Meridian(radius, FullCircle / 2, std::max(2, (sweep.Sides + 1) / 2)), sweep);
}

Surface Dome(float radius, const Sweep& sweep) {
    return Lathe(Meridian(radius, FullCircle / 4, std::max(2, (sweep.Sides + 3) / 4)), sweep);
}

Surface Torus(float radius, float tubeRadius, const Sweep& sweep) {
    constexpr int TubeSides = 6;
    Outline section;
    for (int i = 0; i < TubeSides; ++i) {
        section.push_back(Vec2(radius, 0) + Heading(FullCircle * (i + 0.5f) / TubeSides) * tubeRadius);
    }
    return Revolve(section, sweep);
}

Surface Quad(Vec2 size) {
    const Vec2 half = size / 2.0f;
    Surface surface;
    surface.Points = {{-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}};
    surface.AddFace({0, 1, 2, 3});
    return surface;
}

Surface Lathe(std::span<const Vec2> profile, const Sweep& sweep) {
    if (profile.size() < 2) return {};
    Outline section(profile.begin(), profile.end());
    if (profile.front() != profile.back()) {
        // An open profile is closed along the axis: (1, 0), (1, 2) gains (0, 2) and (0, 0) and
        // becomes a solid cylinder.
        section.emplace_back(0, profile.back().y);
        section.emplace_back(0, profile.front().y);
    }
    return Revolve(WithoutRepeats(section), sweep);
}

Surface Tube(std::span<const Vec3> points, float startRadius, float endRadius, int sides) {
    constexpr float SharpestMitre = 0.3f;
    std::vector<Vec3> path(points.begin(), points.end());
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (path.size() < 2) return {};

    Surface surface;
    Vec3 along = glm::normalize(path[1] - path[0]);
    const bool steep = std::abs(along.y) > 0.99f;
    Vec3 across = glm::normalize(glm::cross(along, steep ? Vec3(0, 0, 1) : Vec3(0, 1, 0)));
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 onward = i + 1 < path.size() ? glm::normalize(path[i + 1] - path[i]) : along;
        const Vec3 mitre = along + onward;
        // Goes by the point's number, not by distance along the path.
        const float radius = std::lerp(startRadius, endRadius, static_cast<float>(i) / (path.size() - 1));
        for (int side = 0; side < sides; ++side) {
            const Vec2 heading = Heading(FullCircle * (side + 0.5f) / sides) * radius;
            const Vec3 offset = across * heading.x + glm::cross(across, along) * heading.y;
            // Slides the point along the path until it lies in the plane that halves the bend. At
            // a right angle, a point 0.1 towards the new direction moves back by 0.1; at the ends
            // the slide is 0. The floor limits the reach where the path nearly doubles back.
            const float slide = glm::dot(offset, mitre) / std::max(glm::dot(along, mitre), SharpestMitre);
            surface.Points.push_back(path[i] + offset - along * slide);
        }
        // Turning `across` with the path keeps it square to the new direction.
        across = Quat(along, onward) * across;
        along = onward;
    }
    surface.JoinLoops(sides);
    surface.CapLoops(sides);
    return surface;
}

Surface Rock(Vec3 size, uint32_t seed, int sides) {
    constexpr Vec2 Tiers[] = {{0.85f, 0}, {1, 0.35f}, {0.8f, 0.75f}, {0.4f, 0.97f}};  // (radius, height)
    constexpr float RadiusJitter = 0.2f, HeightJitter = 0.09f, TurnJitter = 0.25f, Drift = 0.12f;
    // Every irregularity is drawn from this one stream, so adding or moving a draw changes the
    // rock that a seed gives.
    RandomStream random(seed);
    const auto jitter = [&](float amount) { return random.Range(-amount, amount); };

    Surface surface;
    float turn = jitter(static_cast<float>(sides));
    Vec2 centre(0);
    for (Vec2 tier : Tiers) {
        for (int side = 0; side < sides; ++side) {
            const Vec2 heading = Heading(FullCircle * (turn + side + jitter(TurnJitter)) / sides);
            const Vec2 point = centre + heading * tier.x * (1 + jitter(RadiusJitter));
            // The lowest tier gets no height jitter, which keeps the underside flat.
            surface.Points.emplace_back(point.x, tier.y > 0 ? tier.y + jitter(HeightJitter) : 0, point.y);
        }
        turn += 0.5f;  // Staggered tiers give triangles of even shape.
        centre.x += jitter(Drift);
        centre.y += jitter(Drift);
    }
    FitInto(surface, size);

    const uint32_t loop = sides;
    for (uint32_t here = 0; here + loop < surface.Points.size(); ++here) {
        // Wraps within the tier: with 6 sides, 11 is followed by 6.
        const uint32_t next = here - here % loop + (here + 1) % loop;
        surface.AddFace({here, next, here + loop});
        surface.AddFace({next, next + loop, here + loop});
    }
    surface.CapLoops(loop);
    return surface;
}

}  // namespace Engine::Primitives
