/*
 * Spawns effects from short data texts, steps the world and judges them by the quads their
 * renderers submit, not by pixels. Every measurement goes through Draw, which refills one shared
 * draw list from a fixed overhead view; counts, extents, tints and texture coordinates are then
 * read from its vertices.
 */
#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/projector.h"
#include "engine/render/graphics.h"
#include "support/world_test.h"

namespace Engine {
namespace {

class Effects : public WorldTest {
protected:
    // Particle counts are compared exactly, and a low level would thin them out.
    Effects() { Graphics::SetQualityLevel(3); }

    /// What the object's renderers draw for someone who looks down from 10 m above the origin.
    const MeshData& Draw(const SceneObject& object) {
        const View view{.Position = {0, 10, 0}, .Rotation = Euler(90, 0, 0), .Target = {.Width = 2000, .Height = 2000}};
        // Begin starts the list afresh, so the geometry returned by an earlier Draw must not be
        // used after a later one.
        _list.Begin({&view, 1}, LayerMask::Everything());
        for (const auto& renderer : object.GetAllInChildren<Renderer>()) renderer->Submit(_list);
        return _list.Geometry();
    }
    int Quads(const SceneObject& object) { return static_cast<int>(Draw(object).Vertices.size() / 4); }
    Bounds Extent(const SceneObject& object) {
        Bounds box;
        for (const Vertex& vertex : Draw(object).Vertices) box.Include(vertex.Position);
        return box;
    }

private:
    DrawList _list;
};

// A frame lasts 1/72 s, so 160 frames are about 2.22 s. Of the steady stream the last second's 20
// particles live, and of the bursts at 0, 0.7, 1.4 and 2.1 s only the last two. The unwatched
// system is first drawn at the end and has to catch up to the same 30.
TEST_F(Effects, ParticlesAreTheSameHoweverFewFramesAreDrawn) {
    constexpr auto Fountain = "ParticleSystem: {Rate: 20, Burst: 5, BurstInterval: 0.7, Lifetime: 1}";
    const SceneObject& watched = Spawn(Fountain);
    const SceneObject& unwatched = Spawn(Fountain);
    for (int frame = 0; frame < 160; ++frame) {
        Step();
        Draw(watched);
    }
    EXPECT_EQ(Quads(watched), 20 + 2 * 5);
    EXPECT_EQ(Quads(unwatched), 20 + 2 * 5);
}

TEST_F(Effects, EmissionCanBeSwitchedAndActivationRestarts) {
    SceneObject& object = Spawn("ParticleSystem: {Burst: 6, Rate: 10, Lifetime: 1}");
    auto& system = object.Require<ParticleSystem>();
    // Switched off before anything was drawn, the system must hold back even its opening burst.
    system.SetEmission(false);
    EXPECT_EQ(Quads(object), 0);

    system.SetEmission(true);
    StepSeconds(0.25f);
    system.SetEmission(false);
    StepSeconds(0.5f);
    // In 0.25 s the stream gives particles at 0, 0.1 and 0.2 s, which join the burst of 6. The
    // oldest is now 0.75 s old, so all still live; 0.6 s later even the youngest has passed its
    // lifetime of 1 s.
    EXPECT_EQ(Quads(object), 6 + 3);
    StepSeconds(0.6f);
    EXPECT_EQ(Quads(object), 0);

    system.SetEmission(true);
    StepSeconds(0.5f);
    Draw(object);
    // Reactivation drops the old particles and starts the clock at zero, which yields the burst
    // and the stream's first particle. The colour is changed before the next draw, so a particle
    // left over from before would betray itself by its tint.
    object.SetActive(false);
    object.SetActive(true);
    system.StartColor = Colors::Red;
    EXPECT_EQ(Quads(object), 6 + 1);
    EXPECT_EQ(Draw(object).Vertices.front().Tint, Colors::Red);
}

TEST_F(Effects, ParticlesFlyInTheirSpace) {
    // The quarter turn about y makes the drift of 2 along z point along x. After 1 s gravity 2 has
    // pulled the particle down by 2 / 2 = 1, while drag 2 shortens its way to 2 * (1 - e^-2) / 2.
    // Only the local particle follows the object to z = 3.
    const std::pair<const char*, Vec3> cases[] = {
        {"Gravity: 2", {2, -1, 0}},
        {"Drag: 2", {1 - std::exp(-2.0f), 0, 0}},
        {"Space: Local", {2, 0, 3}},
    };
    for (const auto& [fields, expected] : cases) {
        SceneObject& object = Spawn(fmt::format(
            "{{Rotation: [0, 90, 0], ParticleSystem: {{Burst: 1, Lifetime: 2, Facing: Flat, Drift: [0, 0, 2], {}}}}}",
            fields));
        // Shows the particle at the origin before the object moves away from it.
        Draw(object);
        object.SetPosition({0, 0, 3});
        StepSeconds(1);
        EXPECT_TRUE(IsNear(Extent(object).Center(), expected, 1e-3f)) << fields;
    }
}

TEST_F(Effects, LowQualityThinsParticlesButKeepsSingleOnes) {
    Graphics::SetQualityLevel(0);
    // Thinning must not round a single particle down to none.
    EXPECT_EQ(Quads(Spawn("ParticleSystem: {Burst: 1}")), 1);
    EXPECT_LT(Quads(Spawn("ParticleSystem: {Burst: 40}")), 40);
}

TEST_F(Effects, StockEffectsShowAndLeaveTheGamesRandomNumbersAlone) {
    Random::Seed(1);
    // The first number after seeding. The same seed is set again below, so if any effect drew from
    // the game's generator, the final comparison would see a later number.
    const float untouched = Random::Value();
    Random::Seed(1);
    for (const std::string& path : Assets::List("Prefabs/Effects")) {
        if (path.ends_with("DissolveController")) continue;  // A service of the game's, with nothing to show.
        const SceneObject& effect = Instantiate(Assets::Load<SceneObject>(path));
        Step(3);
        EXPECT_GT(Quads(effect), 0) << path;
    }
    EXPECT_EQ(Random::Value(), untouched);
}

TEST_F(Effects, LineIsWeldedAtBendsAndRepeatsItsTexture) {
    const auto& vertices = Draw(Spawn(R"(
Position: [1, 0, 0]
LineRenderer:
  Points: [[0, 0, 0], [0, 0, 2], [0, 0, 2], [3, 0, 2]]
  Alignment: Flat
  StartWidth: 0.2
  EndWidth: 0.2
  TextureLength: 0.5
)"))
                               .Vertices;
    // The repeated point adds no segment, which leaves two segments of four vertices. At the bend
    // in (1, 0, 2) both use the same outer corner, half a width out along each axis. The line is 2
    // + 3 = 5 long, so its texture repeats 10 times, counted back from 0 at the end.
    ASSERT_EQ(vertices.size(), 8u);
    EXPECT_TRUE(IsNear(vertices[2].Position, {0.9f, 0, 2.1f}));
    EXPECT_TRUE(IsNear(vertices[5].Position, vertices[2].Position));
    EXPECT_NEAR(vertices[0].Uv.x, -10, 1e-4f);
    EXPECT_NEAR(vertices[7].Uv.x, 0, 1e-4f) << "lines that end together must show one pattern";
}

TEST_F(Effects, TrailIsAsLongAsItsLifetimeAndForgetsOnReuse) {
    SceneObject& object = Spawn("TrailRenderer: {Lifetime: 0.5}");
    // 72 frames make one second at 2 m/s, so the last half second covers x from 1 to 2.
    for (int frame = 1; frame <= 72; ++frame) {
        object.SetPosition({2 * frame * FrameTime, 0, 0});
        Step();
    }
    EXPECT_NEAR(Extent(object).Min.x, 1, 0.01f);
    EXPECT_NEAR(Extent(object).Max.x, 2, 0.01f);

    object.SetActive(false);
    object.SetActive(true);
    // Had the trail kept its points, a band would now stretch from x = 2 to -3; a single new point
    // draws nothing.
    object.SetPosition({-3, 0, 0});
    Step();
    EXPECT_EQ(Quads(object), 0);
}

TEST_F(Effects, ProjectorFollowsTheStaticGroundOnly) {
    Spawn(R"(
MeshRenderer:
  Static: true
  Mesh: {Parts: [{Quad: [10, 10], At: [-5, 0, 0]}, {Quad: [10, 10], At: [5, -0.2, 0]}]}
)");
    // This box is not static. If it caught the projection, the extent would rise to its top at y =
    // 0.25 instead of ending at the ground's 0.
    Spawn("MeshRenderer: {Mesh: {Parts: [{Box: 0.5}]}}");
    SceneObject& object = Spawn("{Position: [0, 1, 0], Rotation: [90, 0, 0], Projector: {OrthographicSize: 2}}");
    EXPECT_TRUE(IsNear(Extent(object).Min, {-2, -0.2f, -2}));
    EXPECT_TRUE(IsNear(Extent(object).Max, {2, 0, 2}));

    // With a half size of 1 the projector now covers x from 2 to 4, wholly on the lower quad, and
    // u runs from 0 to 1 across it.
    object.SetPosition({3, 1, 0});
    object.Require<Projector>().OrthographicSize = 1;
    EXPECT_TRUE(IsNear(Extent(object).Min, {2, -0.2f, -1}));
    for (const Vertex& vertex : Draw(object).Vertices) EXPECT_NEAR(vertex.Uv.x, (vertex.Position.x - 2) / 2, 1e-4f);
}

}  // namespace
}  // namespace Engine
