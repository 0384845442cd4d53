/*
 * Adds buildings, bridges, features, landmarks and then scattered props to a mesh that already
 * holds the ground. The first Step places the fixtures and works out how many props the remaining
 * triangles allow; each later Step scatters one kind. Scattered props are tried at random spots
 * and kept only where they have room and leave the view open. All of them end in Add, which may
 * also light the ground near a lamp.
 */
#include "match/maps/scenery.h"

#include "match/maps/ground_painter.h"

namespace Quorvil {
namespace {

constexpr std::size_t TriangleBudget = 44000;
constexpr float LeastShare = 0.5f;
constexpr int TriesPerProp = 8;
constexpr float PlotRadius = 0.38f;
constexpr float FootprintShare = 0.7f;  ///< Of a prop's radius: crowns may touch.
constexpr float Sinking = 0.015f;       ///< Of a prop's scale, so that no edge floats on a slope.
constexpr float ShadeSpread = 0.07f;
constexpr float CoverOffset = 0.26f;
constexpr float HallHeight = 1.35f;  ///< The scale of a building that fills two cells by two.
constexpr float LampReach = 0.45f;
constexpr float HighestLamp = 0.7f;
constexpr std::uint32_t GroveChannel = 100;

}  // namespace

// The vertex count is taken before anything is added, so that LightGround can tell ground from
// props. The shape, kit, facets and mesh are held by reference and must outlive this object.
Scenery::Scenery(const LandShape& shape, const PropKit& kit, std::span<const LandFacet> facets, MeshData& mesh)
    : _shape(shape),
      _map(shape.Map()),
      _style(shape.Style()),
      _kit(kit),
      _facets(facets),
      _mesh(mesh),
      _groundVertices(mesh.Vertices.size()),
      _random(shape.Seed()) {}

// With three kinds of props it takes four calls, the last of which returns false. Another call
// after that would index past the end of Props.
bool Scenery::Step() {
    if (!_share) {
        AddFixtures();
        _share = AffordableShare();
    } else {
        const PropScatter& scatter = _style.Props[_scattered];
        // Rounds up, so half of 5 is 3 and a kind with any count keeps at least one prop to try.
        Scatter(scatter, *_kit.Scattered[_scattered++], CeilToInt(static_cast<float>(scatter.Count) * *_share));
    }
    return _scattered < _style.Props.size();
}

void Scenery::AddFixtures() {
    AddBuildings();
    AddBridges();
    AddFeatures();
    for (std::size_t i = 0; i < _style.Landmarks.size(); ++i) {
        const Landmark& landmark = _style.Landmarks[i];
        const Prop& prop = *_kit.Landmarks[i];
        Add(prop, landmark.At, landmark.Yaw, Vec3(landmark.Size));
        // Landmarks are the only fixtures that leave a footprint here, and it has half their
        // radius.
        _taken.push_back({{landmark.At.x, landmark.At.z}, prop.Radius * landmark.Size / 2});
    }
}

// If 4000 triangles are left, a wish for about 5000 gives a share of 0.8. A wish for 16000 would
// give 0.25 but is raised to LeastShare, so the total can pass the budget.
float Scenery::AffordableShare() {
    // Starts at 1 so that a style without props does not divide by zero.
    std::size_t wanted = 1;
    for (std::size_t i = 0; i < _style.Props.size(); ++i) {
        wanted += _kit.Scattered[i]->Geometry.Indices.size() / 3 * _style.Props[i].Count;
    }
    // The min keeps the unsigned subtraction from wrapping round when the mesh is already over the
    // budget.
    const std::size_t left = TriangleBudget - std::min(_mesh.Indices.size() / 3, TriangleBudget);
    return Clamp(static_cast<float>(left) / static_cast<float>(wanted), LeastShare, 1.0f);
}

void Scenery::AddBuildings() {
    // Taken in turn, so that neighbours differ.
    std::size_t nextSquare = _shape.Seed();
    std::size_t nextLong = _shape.Seed();
    for (const MapBlock& block : _map.Blocks(MapSymbols::Building, 2)) {
        const Vec3 position = Raised(_map.Center(block), LevelMap::GroundHeight);
        // With a limit of 2 a square block is one cell or two by two; what remains is two cells
        // long.
        if (block.Size.x == block.Size.y) {
            const Vec3 scale = block.Size.x == 1 ? Vectors::One : Vec3(2, HallHeight, 2);
            Add(*_kit.Buildings[nextSquare++ % _kit.Buildings.size()], position, 180, scale);
        } else {
            // A block that runs along x faces the near edge. One that runs in depth turns to the
            // side on which the player's viewpoint lies.
            const float yaw = block.Size.x > 1 ? 180.0f : std::copysign(90.0f, _map.Viewpoint().x - position.x);
            Add(*_kit.LongBuildings[nextLong++ % _kit.LongBuildings.size()], position, yaw);
        }
    }
}

void Scenery::AddBridges() {
    for (const Cell cell : _map.Find(MapSymbols::Roads)) {
        if (!_map.Bridged(cell)) continue;
        // Lies at lane height and gets a quarter turn where the lane goes on to the right.
        Add(*_kit.Bridge, Raised(_map.Center(cell), 0), _map.IsLane(cell + Cell(1, 0)) ? 90.0f : 0.0f);
    }
}

void Scenery::AddFeatures() {
    std::size_t next = _shape.Seed();
    for (const Cell cell : _map.Find({&MapSymbols::Feature, 1})) {
        const Prop& prop = *_kit.Features[next++ % _kit.Features.size()];
        Add(prop, Raised(_map.Center(cell), LevelMap::GroundHeight - Sinking), _random.Range(0.0f, 360.0f));
    }
    if (const auto secret = _map.FindFirst(MapSymbols::Secret)) {
        const Vec2 toViewer = _map.Viewpoint() - _map.Center(*secret);
        const float yaw = YawAlong(toViewer);
        // Shifts the cover from the middle of the cell towards the viewpoint, so that it stands
        // between the player and the secret.
        const Vec3 offset = Euler(0, yaw, 0) * Vectors::Forward * CoverOffset;
        Add(*_kit.Cover, Raised(_map.Center(*secret), LevelMap::GroundHeight - Sinking) + offset, yaw);
    }
}

void Scenery::Scatter(const PropScatter& scatter, const Prop& prop, int count) {
    // Without clumping the test is off. A clumping of 0.5 leaves bare the places where the swell
    // is below 0.5, and a clumping of 1 those below 0.8.
    const float bareBelow = scatter.Clumping > 0 ? Lerp(0.2f, 0.8f, scatter.Clumping) : 0;
    std::vector<const LandFacet*> sites;
    for (const LandFacet& facet : _facets) {
        // A facet is judged by its first corner alone, so a prop may end up slightly outside the
        // belt.
        const LandPoint& corner = facet.front();
        if (corner.Beyond < scatter.Belt.x || corner.Beyond > scatter.Belt.y) continue;
        if (bareBelow == 0 || _shape.Swell(corner.Place, 1.5f, GroveChannel) >= bareBelow) sites.push_back(&facet);
    }
    if (sites.empty()) return;

    // The limit on tries ends the loop on crowded land: for 10 props it gives up after 80 tries,
    // with however many were placed.
    for (int tries = count * TriesPerProp, placed = 0; tries > 0 && placed < count; --tries) {
        const auto& [a, b, c] = *sites[_random.Range(0, static_cast<int>(sites.size()))];
        const LandPoint onEdge = LandPoint::Between(b, c, _random.Value());
        // The square root spreads spots evenly over the triangle; a plain random share would crowd
        // them near corner a.
        if (TryPlace(scatter, prop, LandPoint::Between(a, onEdge, std::sqrt(_random.Value())))) ++placed;
    }
}

bool Scenery::TryPlace(const PropScatter& scatter, const Prop& prop, const LandPoint& spot) {
    // Props grow with distance beyond the map: 10 metres out, a Growth of 0.1 doubles them. A
    // negative distance adds nothing.
    const float scale =
        _random.Range(scatter.Size.x, scatter.Size.y) * (1 + std::max(spot.Beyond, 0.0f) * scatter.Growth);
    const float radius = prop.Radius * scale * FootprintShare;
    const Vec3 position = spot.Position() - Vectors::Up * (Sinking * scale);
    if (!HasRoom(spot, radius)) return false;
    if (position.y + prop.Height * scale > _shape.Sight().CeilingAt(spot.Place, radius)) return false;

    const float yaw = scatter.Square ? 90.0f * static_cast<float>(_random.Range(0, 4)) : _random.Range(0.0f, 360.0f);
    Add(prop, position, yaw, Vec3(scale), 1 + _random.Range(-ShadeSpread, ShadeSpread));
    // Recorded only after all tests have passed, so that a refused spot blocks nothing.
    _taken.push_back({spot.Place, radius});
    return true;
}

bool Scenery::HasRoom(const LandPoint& spot, float radius) const {
    // Outlines tell a distance only for so far.
    const float margin = std::min(radius, 0.2f);
    // Props may stand clear of the rock or well up on its flat top, but not on the slope between.
    const bool onPlateau = spot.Rock > LandProfiles::Rock.back().At + margin / 2;
    if (spot.Rock > -margin / 2 && !onPlateau) return false;
    if (std::max(spot.Pool, spot.Chasm) > -margin || spot.Lane < LandProfiles::Lane.back().At + radius) return false;
    if (_shape.DistanceToPlot(spot.Place) < PlotRadius + radius) return false;
    // Radii of 0.5 and 0.3 need centres at least 0.8 apart.
    return std::ranges::none_of(_taken, [&](const Footprint& other) {
        return glm::distance(other.Center, spot.Place) < other.Radius + radius;
    });
}

void Scenery::Add(const Prop& prop, Vec3 position, float yaw, Vec3 scale, float shade) {
    const Mat4 pose = Compose(position, Euler(0, yaw, 0), scale);
    MeshBuilder(_mesh).Add(prop.Geometry, pose, {shade, shade, shade, 1});
    // The lamp's height is compared in the model's own measure, before scaling.
    if (_style.Lamplight > 0 && prop.Lamp && prop.Lamp->Position.y < HighestLamp) {
        LightGround(pose * Vec4(prop.Lamp->Position, 1), (prop.Radius + LampReach) * scale.x, prop.Lamp->Tint);
    }
}

void Scenery::LightGround(Vec3 centre, float reach, Color light) {
    // The span is taken anew on each call, as adding props may move the vertices. Light fades from
    // full strength at the centre to 0.5625 at half the reach and nothing at its edge.
    for (Vertex& vertex : std::span(_mesh.Vertices).first(_groundVertices)) {
        const float nearness = 1 - SquaredDistance(Flat(vertex.Position), Flat(centre)) / (reach * reach);
        if (nearness > 0) Illuminate(vertex, light, nearness * nearness * _style.Lamplight);
    }
}

}  // namespace Quorvil
