/*
 * Draws small scenes of coloured squares and compares single pixels and draw counters with values
 * worked out by hand. Most tests place squares through AddSquare in front of an eye at the origin,
 * then call Look, which renders a frame and picks one point of it. At a distance of 1 the view
 * runs from -1 to 1, so x and y of a square there are also its place in the picture; at a distance
 * of 2 they are halved.
 */
#include <epoxy/gl.h>

#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "window/drawing_test.h"

namespace Engine {
namespace {

/// A unit square that faces -Z.
MeshData Square() {
    // Maps u and v from 0..1 to -0.5..0.5. The corners below run clockwise from the lower left for
    // an eye that looks along +Z, which makes this side the front.
    const auto corner = [](float u, float v) { return Vertex{{u - 0.5f, v - 0.5f, 0}, {0, 0, -1}, {u, v}}; };
    MeshData data;
    data.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    return data;
}

// Renderers are given the addresses of the mesh and the materials, so a later edit of Lit, such as
// a keyword, reaches squares that already exist. The base class has opened its window and device
// before these members are built.
class Rendering : public DrawingTest {
protected:
    MeshRenderer& AddSquare(Vec3 position, Color color, Material& material, float scale = 0.5f) {
        SceneObject& object = Scenes::Create("Square");
        object.SetPosition(position);
        object.SetLocalScale(Vec3(scale));
        auto& renderer = object.Add<MeshRenderer>();
        renderer.SetMesh(&Shape);
        renderer.SetMaterial(&material);
        // The colour goes into the renderer's own block and not into the material, so that squares
        // of different colours can share one material.
        renderer.Block().SetColor("_Color", color);
        return renderer;
    }

    Camera& Eye = AddCamera();
    Mesh Shape{Square()};
    Material Flat{"Unlit"};
    Material Lit{"Lit"};
    Material& Transparent = Assets::Load<Material>("Materials/Transparent");
};

TEST_F(Rendering, EveryShaderCompilesAtEveryQuality) {
    Graphics::WarmUpShaders();
    for (int level = 0; level < 4; ++level) {
        Graphics::SetQualityLevel(level);
        Look();
        EXPECT_EQ(glGetError(), GL_NO_ERROR) << level;
    }
}

TEST_F(Rendering, ABrokenShaderIsReportedOnceAndTheRestIsDrawn) {
    Material broken("Include/Noise");
    AddSquare({0.5f, 0, 1}, Colors::Red, broken);
    AddSquare({0, 0, 1}, Colors::Green, Flat);
    Look();
    EXPECT_TRUE(Shows(Look(), Colors::Green));
    // Two frames were drawn by now, so a report for each frame would count 2.
    EXPECT_EQ(CountLogged("does not compile"), 1);
    EXPECT_TRUE(TakeError("Include/Noise.glsl"));
}

TEST_F(Rendering, NothingIsMirroredAndBacksAreHidden) {
    AddSquare({0.5f, 0, 1}, Colors::Red, Flat);
    AddSquare({0, 0.5f, 1}, Colors::Green, Flat);
    AddSquare({-0.5f, 0, 1}, Colors::Blue, Flat).Object().SetLocalScale({-0.5f, 0.5f, 0.5f});
    // Turned by half a circle, this square shows the eye its back, and only the black background
    // is left there.
    AddSquare({0, -0.5f, 1}, Colors::White, Flat).Object().SetRotation(Euler(0, 180, 0));
    EXPECT_TRUE(Shows(Look(0.5f, 0), Colors::Red));
    EXPECT_TRUE(Shows(Look(0, 0.5f), Colors::Green));
    EXPECT_TRUE(Shows(Look(-0.5f, 0), Colors::Blue)) << "a negative scale keeps the front";
    EXPECT_TRUE(Shows(Look(0, -0.5f), Colors::Black));
}

TEST_F(Rendering, TexturesStandUprightAndFollowEdits) {
    Texture texture(Bitmap::Blank(2, 2));
    // The square fills the view, so Look(-0.9, -0.9) reads u = v = 0.05, nearer the edge than the
    // first texel's centre at 0.25. A repeating texture would let a linear filter mix in the
    // opposite edge.
    texture.Repeats = false;
    texture.EditPixels().SetPixel(0, 0, Colors::Red);
    AddSquare({0, 0, 1}, Colors::White, Transparent, 2).Block().SetTexture("_MainTex", &texture);
    EXPECT_TRUE(Shows(Look(-0.9f, -0.9f), Colors::Red));

    texture.EditRows(1, 1).SetPixel(1, 1, Colors::Blue);
    EXPECT_TRUE(Shows(Look(0.9f, 0.9f), Colors::Blue));
    EXPECT_TRUE(Shows(Look(-0.9f, -0.9f), Colors::Red));
}

TEST_F(Rendering, MovingMeshesOfAnyShapeAndColourShareOneCallAndUnseenOnesAreCulled) {
    std::vector<std::unique_ptr<Mesh>> meshes;
    for (int i = 0; i < 600; ++i) {
        MeshRenderer& renderer = AddSquare({0, 0, 50}, Color{0, i / 600.0f, 0}, Flat);
        renderer.SetMesh(meshes.emplace_back(std::make_unique<Mesh>(Square())).get());
        // Half of the squares get a material of their own, which must not split the call either.
        if (i % 2 == 0) renderer.OwnMaterial();
    }
    AddSquare({0, 0, -50}, Colors::White, Flat);
    MeshRenderer& mover = AddSquare({0, 0, 50}, Colors::Red, Flat);
    Look();
    EXPECT_EQ(Device.Counters().DrawCalls, 1);
    // The 600 squares and the mover have 2 triangles each, which makes 1202. The white square
    // behind the eye must not be counted.
    EXPECT_EQ(Device.Counters().Triangles, 2 * 601);

    mover.Object().SetPosition({0.5f, 0, 1});
    EXPECT_TRUE(Shows(Look(0.5f, 0), Colors::Red));
}

TEST_F(Rendering, MeshesSurviveTheGrowthAndReuseOfTheirStore) {
    AddSquare({0.5f, 0, 1}, Colors::Red, Flat);
    MeshRenderer& passing = AddSquare({-0.5f, 0, 1}, Colors::Green, Flat);
    Look();
    MeshData large = Square();
    // The added vertices belong to no triangle, so the mesh needs far more room yet still looks
    // like the same square.
    large.Vertices.resize(100'000);
    Mesh largeMesh(large);
    passing.SetMesh(&largeMesh);
    EXPECT_TRUE(Shows(Look(-0.5f, 0), Colors::Green));

    passing.Object().Destroy();
    Step();
    AddSquare({0, 0.5f, 1}, Colors::Blue, Flat);
    EXPECT_TRUE(Shows(Look(0, 0.5f), Colors::Blue));
    EXPECT_TRUE(Shows(Look(-0.5f, 0), Colors::Black));
    EXPECT_TRUE(Shows(Look(0.5f, 0), Colors::Red));
}

TEST_F(Rendering, BlendingGoesFromFarToNearUnlessRenderOrderSaysOtherwise) {
    Spawn("Environment: {}");
    AddSquare({0, 0, 1}, Colors::Red.WithAlpha(0.5f), Transparent);
    MeshRenderer& far = AddSquare({0, 0, 2}, Colors::Blue, Transparent);
    // Blue is painted first and red at half strength over it, which gives 0.5 red and 0.5 blue.
    // Red was added first, so drawing in the order of creation would leave plain blue.
    EXPECT_TRUE(Shows(Look(), {0.5f, 0, 0.5f}));
    far.OwnMaterial().RenderOrder = RenderOrders::Transparent + 1;
    // One step later in the order, blue is painted last and hides red although it lies farther
    // away. That works only while red does not block it through the depth buffer.
    EXPECT_TRUE(Shows(Look(), Colors::Blue));
}

TEST_F(Rendering, AFaderCoversSkyAndNearerThingsEvenAtTheOpaqueOrder) {
    Spawn("Environment: {}");
    Material fade("UI/Unlit/Transparent");
    fade.RenderOrder = RenderOrders::Opaque;
    // At scale 4 the fader reaches from -2 to 2 and covers the whole view. Red spans 0.25 each way
    // at half the distance, so 0.5 in the picture: the centre tests the fader against red, the
    // corner against the sky.
    AddSquare({0, 0, 1}, Colors::Black, fade, 4);
    AddSquare({0, 0, 0.5f}, Colors::Red, Flat);
    EXPECT_TRUE(Shows(Look(), Colors::Black));
    EXPECT_TRUE(Shows(Look(0.9f, 0.9f), Colors::Black));
}

TEST_F(Rendering, InstancesAreOneCallAndLastOneFrame) {
    const Mat4 places[] = {Compose({-0.5f, 0, 1}, NoRotation, Vec3(0.4f)),
                           Compose({0.5f, 0, 1}, NoRotation, Vec3(0.4f))};
    PropertyBlock block;
    block.SetColor("_Color", Colors::Green);
    Graphics::DrawInstances(Shape, Transparent, places, &block);
    EXPECT_TRUE(Shows(Look(-0.5f, 0), Colors::Green));
    EXPECT_TRUE(Shows(Look(0.5f, 0), Colors::Green));
    EXPECT_EQ(Device.Counters().DrawCalls, 1);
    // Two frames have shown the instances without a step between them, so it is the step that ends
    // them and not the drawing.
    Step();
    EXPECT_TRUE(Shows(Look(0.5f, 0), Colors::Black));
}

TEST_F(Rendering, EachInstanceReadsItsOwnElementOfAnArray) {
    std::vector<Mat4> places;
    for (float y : {0.6f, 0.0f, -0.6f}) places.push_back(Compose({0, y, 1}, NoRotation, {2, 0.5f, 0}));
    PropertyBlock block;
    // Element i belongs to instance i, from top to bottom. The middle bar runs from -1 to 1 and is
    // a quarter full, up to -1 + 2 * 0.25 = -0.5, so -0.8 is filled and 0.8 is not. The last bar
    // has a draw value of 0 and must not show.
    block.SetFloatArray("_HealthValues", std::array{1.0f, 0.25f, 1.0f});
    block.SetFloatArray("_DrawValues", std::array{1.0f, 1.0f, 0.0f});
    Graphics::DrawInstances(Shape, Assets::Load<Material>("Materials/HealthBars"), places, &block);
    const auto isFilled = [&](float x, float y) { return Look(x, y - 0.08f).r > 0.5f; };
    EXPECT_TRUE(isFilled(0.8f, 0.6f));
    EXPECT_TRUE(isFilled(-0.8f, 0) && !isFilled(0.8f, 0));
    EXPECT_FALSE(isFilled(-0.8f, -0.6f));
}

TEST_F(Rendering, TheCullingMaskHidesLayers) {
    AddSquare({0, 0, 1}, Colors::Red, Flat).Object().SetLayer(Layer{1});
    EXPECT_TRUE(Shows(Look(), Colors::Red));
    Eye.CullingMask = LayerMask{1};
    EXPECT_TRUE(Shows(Look(), Colors::Black));
}

TEST_F(Rendering, ShadowsFollowTheirCastersStaticOrNot) {
    Spawn("Light: {Kind: Sun}");
    AddSquare({0, 0, 2}, Colors::White, Lit, 4);
    const float sunlit = Look().r;
    for (bool isStatic : {false, true}) {
        // The caster is out of the eye's sight, so it must not be dropped from the shadows by the
        // culling for the view.
        MeshRenderer& behindTheEye = AddSquare({0, 0, -1}, Colors::White, Lit);
        behindTheEye.Static = isStatic;
        EXPECT_LT(Look().r, sunlit - 0.2f);
        EXPECT_LT(Look().r, sunlit - 0.2f) << "in the next frame too";
        behindTheEye.Object().SetPosition({1, 0, -1});
        EXPECT_NEAR(Look().r, sunlit, 0.01f);
        // The shadow falls straight ahead to x = 1 on the wall, which at a distance of 2 is seen
        // at 1 / 2 = 0.5.
        EXPECT_LT(Look(0.5f, 0).r, sunlit - 0.2f);
        behindTheEye.SetEnabled(false);
    }
}

TEST_F(Rendering, DissolveRisesFromTheBottomAndSpheresCutHoles) {
    MeshRenderer& tower = AddSquare({0, 0, 1}, Colors::White, Lit, 1);
    tower.Block().SetFloat("_ClipTop", 0.25f);
    tower.Block().SetFloat("_ClipBottom", 0);
    const auto isThere = [&](float y) { return Look(0, y).r > 0.1f; };
    // The tower reaches from -0.5 to 0.5, and the checks look near both ends. Half dissolved, it
    // has its foot but not yet its top.
    const struct {
        float Dissolve;
        bool Foot, Top;
    } cases[] = {{0, false, false}, {0.5f, true, false}, {1, true, true}};
    for (const auto& c : cases) {
        tower.Block().SetFloat("_Dissolve", c.Dissolve);
        EXPECT_EQ(isThere(-0.4f), c.Foot) << c.Dissolve;
        EXPECT_EQ(isThere(0.4f), c.Top) << c.Dissolve;
    }

    Lit.EnableKeyword("_DISSOLVEMASK_SPHERE");
    // The loop leaves the tower whole. This sphere covers heights from 0.2 to 0.6, so it takes
    // away the top at 0.4, while the foot at -0.4 is 0.8 from its centre.
    Graphics::Globals().SetVector("_DissolveMask3Position_Global", {0, 0.4f, 1, 0});
    Graphics::Globals().SetFloat("_DissolveMask3Radius_Global", 0.2f);
    EXPECT_TRUE(isThere(-0.4f) && !isThere(0.4f));
    Lit.SetFloat("_DissolveMaskInvert", 1);
    EXPECT_TRUE(!isThere(-0.4f) && isThere(0.4f));
}

TEST_F(Rendering, GlowShinesInTheDarkUntilEmissionIsSwitchedOff) {
    // With sky, ground and sun all dark, the vertices' glow is the only light left.
    Spawn("{Environment: {SkyLight: '#000000', GroundLight: '#000000'}, Light: {Kind: Sun, Intensity: 0}}");
    MeshData glowing = Square();
    for (Vertex& vertex : glowing.Vertices) vertex.Glow = 1;
    Shape.SetData(glowing);
    AddSquare({0, 0, 1}, {0.2f, 0.6f, 0.8f}, Lit);
    EXPECT_TRUE(Shows(Look(), {0.2f, 0.6f, 0.8f}));
    Lit.DisableKeyword("_EMISSION");
    EXPECT_TRUE(Shows(Look(), Colors::Black));
}

TEST_F(Rendering, TwoEyesWithLopsidedViewsGetTheSameColoursInAnyFormat) {
    const Color grey{0.5f, 0.5f, 0.5f};
    AddSquare({0, 0, 1}, grey, Flat, 0.2f);
    GLuint textures[2];
    glGenTextures(2, textures);
    for (int quality : {0, 1}) {
        for (bool linear : {false, true}) {
            Graphics::SetQualityLevel(quality);
            for (GLuint texture : textures) {
                glBindTexture(GL_TEXTURE_2D, texture);
                glTexImage2D(GL_TEXTURE_2D, 0, linear ? GL_RGBA8 : GL_SRGB8_ALPHA8, Size, Size, 0, GL_RGBA,
                             GL_UNSIGNED_BYTE, nullptr);
            }
            // The first eye sees from -1.5 to 0.5, so the square at 0 lies (0 + 1.5) / 2 = 0.75
            // across, which At calls 0.5. The second stands 0.5 to the right and sees it at -0.5.
            const View eyes[] = {
                {.Tangents = {-1.5f, 0.5f, -1, 1}, .Target = {textures[0], Size, Size, linear}},
                {.Position = {0.5f, 0, 0}, .Target = {textures[1], Size, Size, linear}},
            };
            Device.Draw(eyes);
            // A linear target holds the decoded value: 0.5 in sRGB is about 0.214 in linear light,
            // and 0.5 * 0.43 = 0.215.
            const Color stored = linear ? grey * 0.43f : grey;
            EXPECT_TRUE(Shows(At(Device.Read(eyes[0].Target), 0.5f, 0), stored));
            EXPECT_TRUE(Shows(At(Device.Read(eyes[1].Target), -0.5f, 0), stored));
            EXPECT_TRUE(Shows(At(Device.Read(eyes[1].Target), 0.5f, 0), Colors::Black));
        }
    }
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

}  // namespace
}  // namespace Engine
