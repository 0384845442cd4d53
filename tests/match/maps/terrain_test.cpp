/*
 * Builds the land for one fixed drawing and inspects the mesh itself. One test puts each region's
 * mesh into a collider and casts lines at it, to prove that scenery neither buries nor hides the
 * cells that matter in play. The others compare vertex positions, to show that the seed fixes the
 * result and that a build begun on the game thread can be finished on another one after its scene
 * is gone.
 */
#include "match/maps/terrain.h"

#include <future>

#include "engine/assets/assets.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "match/maps/land_builder.h"
#include "support/world_test.h"

namespace Quorvil {
namespace {

constexpr std::string_view Drawing = R"(
    % % . . . . ~ . . . . % %
    % 1 # # # . ~ . . . . . ^
    ^ . . o # # # # # # . . .
    . . . . . . ~ . o # . . H
    . . . . . ~ ~ ^ ^ # . M .
    . . # # # # # # # # . . .
    . o # . ^ ^ . o . . . . .
    _ _ # _ . . . . . . . . .
    . . # # A . . . . . . . .
    . . . . . . . . . . . . .
    . . . . . . @ . . . . . .
)";

// Compares positions in order, so the same points in another order count as a different shape.
// Other vertex data and the indices are not compared.
bool SameShape(const MeshData& a, const MeshData& b) {
    return std::ranges::equal(a.Vertices, b.Vertices, {}, &Vertex::Position, &Vertex::Position);
}

class Land : public WorldTest {
protected:
    Terrain::Geometry Build(std::string_view region, int seed = 1) {
        const auto text = fmt::format("Extends: {}\nTerrain:\n  Seed: {}\n  Map: |{}", region, seed, Drawing);
        return Spawn(text).Require<Terrain>().Build();
    }
};

TEST_F(Land, EveryRegionIsWithinBudgetAndLeavesPadsAndLanesInView) {
    LevelMap map;
    map.Read(DataNode::Parse(fmt::format("Map: |{}", Drawing), "map")["Map"]);
    const Vec3 eye = Raised(map.Viewpoint(), 1.7f);
    auto& collider = Scenes::Create("Seen").Add<MeshCollider>();
    const auto hit = [](Vec3 from, Vec3 to) { return Physics::Linecast(from, to, LayerMask::Of({"Default"})); };

    const auto regions = Assets::List("Data/Regions");
    // Without this, an empty listing would skip the loop and the test would pass without checking
    // a region.
    ASSERT_GE(regions.size(), 5u);
    for (const std::string& region : regions) {
        SCOPED_TRACE(region);
        const MeshData land = Build(region).Land;
        EXPECT_LT(land.Indices.size() / 3, 46000u);
        std::vector<Vec3> corners;
        // Unrolls the index list, so that each run of three corners is one triangle for the
        // collider.
        for (const auto index : land.Indices) corners.push_back(land.Vertices[index].Position);
        collider.SetTriangles(std::move(corners));

        for (const Cell cell : map.Find("#oM1A")) {
            SCOPED_TRACE(fmt::format("column {}, row {}", cell.x, cell.y));
            const Vec3 floor = Raised(map.Center(cell), map.IsLane(cell) ? 0 : LevelMap::GroundHeight);
            // The line comes from 2 m above the floor, so the first thing it meets is whatever
            // lies on top. Scenery on the cell, or a floor more than 12 mm off, fails the check
            // below.
            const auto top = hit(floor + Vec3(0, 2, 0.01f), floor - Vectors::Up);
            ASSERT_TRUE(top);
            EXPECT_NEAR(top->Point.y, floor.y, 0.012f);
            EXPECT_FALSE(hit(eye, Raised(map.Center(cell), 0.22f)));
        }
    }
}

TEST_F(Land, TheSeedAloneDecidesTheScenery) {
    const MeshData first = Build("Data/Regions/Forest").Land;
    EXPECT_TRUE(SameShape(first, Build("Data/Regions/Forest").Land));
    EXPECT_FALSE(SameShape(first, Build("Data/Regions/Forest", 2).Land));
}

TEST_F(Land, OnceItsModelsAreBuiltItIsFinishedAnywhereWithoutTheGame) {
    // Models written in place belong to the scene, and end with it.
    std::string drawing;
    // The Map key is nested four spaces deeper here than in Build, so each row is pushed in by
    // four more to stay inside its block.
    for (const char c : Drawing) drawing += c == '\n' ? std::string("\n    ") : std::string(1, c);
    LoadScene("Described", fmt::format(R"(
Children:
  Land:
    Extends: Data/Regions/Forest
    Terrain:
      Style:
        Bridge: {{Extends: Models/Props/TimberBridge}}
        Features: [{{Extends: Models/Props/Forest/Pine}}]
        Props: [{{Model: {{Extends: Models/Props/Boulder}}, Count: 40}}]
      Map: |{})",
                                       drawing));
    Step();
    const Terrain& terrain = *Ref(Scenes::Find<Terrain>());
    // Built while the scene still stands and kept by value, so it can be compared after the
    // terrain is gone. The builder's game-thread steps must also be finished before the next scene
    // loads.
    const MeshData whole = terrain.Build().Land;
    LandBuilder builder(terrain);
    while (builder.NeedsGameThread()) builder.Step();
    LoadScene("Empty", "Children: {}");
    Step();

    // The async policy forces a separate thread, and get() waits for it and rethrows what it
    // threw, so the result is complete when it is taken.
    std::async(std::launch::async, [&] {
        while (builder.Step()) continue;
    }).get();
    EXPECT_TRUE(SameShape(builder.TakeResult().Land, whole));
}

}  // namespace
}  // namespace Quorvil
