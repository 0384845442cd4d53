/*
 * Writes small model descriptions as data, loads them as meshes and checks the built geometry:
 * signed volume for closed skins, bounds for placement, and the first vertex for paint. Faulty
 * descriptions must throw while loading, with a message that names the culprit. Apart from helper
 * models that other descriptions refer to, everything goes through Load.
 */
#include "engine/render/models/model.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/render/mesh.h"
#include "support/world_test.h"

namespace Engine {
namespace {

class Models : public WorldTest {
protected:
    // Wraps the parts in a mesh description under a path of its own, so that several results can
    // be loaded in one test without replacing each other's data.
    const Mesh& Load(std::string_view parts, std::string_view palette = "") {
        const std::string path = fmt::format("Models/Test{}", _loaded++);
        WriteData(path, fmt::format("{{Type: Mesh, Shade: 0, Palette: {{{}}}, Parts: [{}]}}", palette, parts));
        return Assets::Load<Mesh>(path);
    }

private:
    int _loaded = 0;
};

/// Comes out right only for a skin without holes whose every triangle looks outwards.
float Volume(const MeshData& data) {
    // Each triangle spans a tetrahedron with this point, and over a closed skin the signed volumes
    // add up to the solid's, wherever the point lies. It stands away from the origin because a
    // missing face in a plane through the apex would add nothing and go unnoticed.
    const Vec3 apex(3, 5, 7);
    float volume = 0;
    for (size_t i = 0; i < data.Indices.size(); i += 3) {
        const auto corner = [&](int n) { return data.Vertices[data.Indices[i + n]].Position - apex; };
        // The cross product is twice the triangle's area, and a tetrahedron is a third of base
        // times height, hence the division by 6 below.
        const Vec3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        EXPECT_GT(glm::dot(area, data.Vertices[data.Indices[i]].Normal), 0) << "a normal disagrees with its winding";
        volume += glm::dot(corner(0), area) / 6;
    }
    return volume;
}

TEST_F(Models, SolidsAreClosedAndLookOutwards) {
    // The volumes follow from the shapes. Four sides on radius 1 make a square of area 2, so the
    // cylinder of height 2 holds 4; three sides over 270 degrees make three right triangles of 0.5
    // each. The half torus sweeps a hexagon of area 2.598 along a path of 2 * Pi. The last box has
    // volume 2 and is mirrored into four, and its negative scale must not turn the skin inside
    // out.
    const struct {
        const char* part;
        float volume;
    } cases[] = {
        {"{Box: [1, 2, 3]}", 6},
        {"{Box: 1, Bevel: 0.1}", 0.9453f},
        {"{Box: [1, 2, 3], Taper: [1, 0], Lean: [0, 1], Axis: Z}", 3},
        {"{Cylinder: [1, 2], Sides: 4, Axis: X}", 4},
        {"{Cylinder: [1, 1], Sides: 3, Arc: 270}", 1.5f},
        {"{Cone: [1, 3], Sides: 4}", 2},
        {"{Sphere: 1, Sides: 64, Smooth: true}", 4 * Pi / 3},
        {"{Dome: 1, Sides: 64}", 2 * Pi / 3},
        {"{Torus: [2, 1], Sides: 64, Arc: 180}", 2 * Pi * 2.598f},
        {"{Ring: [1, 2, 1], Sides: 4}", 6},
        {"{Lathe: [[1, 0], [1, 1]], Sides: 4}", 2},
        {"{Lathe: [[1, 1], [1, 0]], Sides: 3, Arc: 270}", 1.5f},
        {"{Extrude: [[0, 0], [3, 0], [3, 2], [2, 2], [2, 1], [1, 1], [1, 2], [0, 2]], Depth: 1}", 5},
        {"{Extrude: [[0, 0], [0, 1], [0, 2], [2, 0]], Depth: 1, Axis: Z}", 2},
        {"{Tube: [[0, 0, 0], [0, 2, 0], [2, 2, 0], [2, 2, 2]], Radius: 0.5, Sides: 4}", 3},
        {"{Box: 1, At: [2, 0, 2], Mirror: XZ, Scale: [-1, 2, 1]}", 8},
    };
    // One percent leaves room for round shapes, which flat facets only approximate.
    for (const auto& c : cases) EXPECT_NEAR(Volume(Load(c.part).Data()), c.volume, c.volume * 0.01f) << c.part;
}

TEST_F(Models, PartsArePlacedAndCopied) {
    WriteData("Models/Peg", "{Type: Mesh, Parts: [{Box: [1, 1, 2], At: [0, 0, 1]}]}");
    // At places a part's own origin, while On places its foot: a box 4 high on y = 1 reaches from
    // 1 to 5. With Axis or Rotation the foot turns along. In the group, the box's x of 0.5 to 1.5
    // is doubled to 1 to 3, shifted to 4 to 6 and then mirrored, which gives -6 to 6.
    const struct {
        const char* part;
        Vec3 low, high;
    } cases[] = {
        {"{Box: [2, 4, 6], On: [0, 1, 0]}", {-1, 1, -3}, {1, 5, 3}},
        {"{Box: [2, 4, 6], Axis: Z, On: 0}", {-1, -2, 0}, {1, 2, 6}},
        {"{Box: [2, 4, 2], On: 0, Rotation: [90, 0, 0]}", {-1, -1, 0}, {1, 1, 4}},
        {"{Extrude: [[0, 0], [3, 0], [0, 2]], Depth: 2, Axis: X}", {-1, 0, 0}, {1, 2, 3}},
        {"{Rock: [2, 1, 4], Seed: 5, On: 0}", {-1, 0, -2}, {1, 1, 2}},
        {"{Box: 2, Repeat: 3, Step: [0, 5, 0]}", {-1, -1, -1}, {1, 11, 1}},
        {"{Box: 2, At: [0, 0, 5], Radial: 2, Turn: 90}", {-1, -1, -1}, {6, 1, 6}},
        {"{Scale: 2, At: [3, 0, 0], Mirror: X, Parts: [{Box: 1, At: [1, 1, 0]}]}", {-6, 1, -1}, {6, 3, 1}},
        {"{Model: Models/Peg, Rotation: [0, 90, 0]}", {0, -0.5f, -0.5f}, {2, 0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        const Bounds box = Load(c.part).LocalBounds();
        EXPECT_TRUE(IsNear(box.Min, c.low)) << c.part;
        EXPECT_TRUE(IsNear(box.Max, c.high)) << c.part;
    }
}

TEST_F(Models, PaintComesFromTheNearestChoice) {
    // B takes its colour from A, so replacing A from outside must recolour B and keep its glow of
    // 2.
    WriteData("Models/Lamp",
              "{Type: Mesh, Palette: {A: '#ff0000', B: {Color: A, Glow: 2}}, Parts: [{Box: 1, Color: B}]}");
    const struct {
        const char* part;
        Color tint;
        float glow;
    } cases[] = {
        {"{Box: 1, Color: Steel}", Colors::Green, 0},
        {"{Color: Steel, Glow: 1, Parts: [{Box: 1}]}", Colors::Green, 1},
        {"{Color: Trim, Parts: [{Box: 1, Color: '#0000ff'}]}", Colors::Blue, 0},
        {"{Model: Models/Lamp}", Colors::Red, 2},
        {"{Model: Models/Lamp, Palette: {A: Steel}}", Colors::Green, 2},
    };
    for (const auto& c : cases) {
        // The palette around each case knows only Steel. Trim is missing from it, which does no
        // harm because the box's own colour is nearer and wins.
        const Vertex vertex = Load(c.part, "Steel: '#00ff00'").Data().Vertices.front();
        EXPECT_EQ(vertex.Tint, c.tint) << c.part;
        EXPECT_EQ(vertex.Glow, c.glow) << c.part;
    }
    // A palette can also be given when building from an already loaded model, and it reaches
    // through the outer model into the lamp inside.
    const Model& outer = *Load("{Model: Models/Lamp}").SourceModel();
    EXPECT_EQ(outer.Build({{"A", {.Base = Colors::Blue}}}).Vertices.front().Tint, Colors::Blue);
}

TEST_F(Models, MistakesAreReportedAtLoading) {
    // This model contains itself, so loading must notice the circle instead of descending for
    // ever.
    WriteData("Models/Loop", "{Type: Mesh, Parts: [{Model: Models/Loop}]}");
    const std::pair<const char*, const char*> cases[] = {
        {"{Parts: [{Box: 1, Color: Mauve}]}", "Mauve"},
        {"{Box: 1, Sphere: 1}", "Sphere"},
        {"{Box: [1, 0, 1]}", "more than 0"},
        {"{At: 1}", "needs a shape"},
        {"{Box: 1, Mirror: W}", "Mirror"},
        {"{Tube: [[0, 0, 0], [1, 0, 0]]}", "Radius"},
        {"{Model: Models/Loop}", "Models/Loop"},
    };
    for (const auto& c : cases) {
        // The message must contain the word at fault or the missing one; of two shapes in one
        // part, the second is named.
        EXPECT_THAT([&] { Load(c.first); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(c.second))) << c.first;
    }
}

}  // namespace
}  // namespace Engine
