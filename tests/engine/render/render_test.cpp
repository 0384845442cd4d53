/*
 * Checks cameras, materials, quality levels and the bookkeeping of ranges through values that can
 * be worked out by hand, without looking at a picture. The camera tests set the screen size
 * themselves, because projection depends on it; the last two tests need no world at all.
 */
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/range_allocator.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using Render = WorldTest;

TEST_F(Render, ACameraProjectsPointsAndCastsRaysBackThroughThem) {
    Graphics::SetScreenSize({200, 100});
    auto& camera = Spawn("{Position: [0, 1, 0], Rotation: [0, 90, 0], Camera: {FieldOfView: 90}}").Require<Camera>();
    // The camera looks along x, so its right is -z, and this point lies 2 ahead, 2 to the right
    // and 1 above. At depth 2 the view reaches 2 up and 4 sideways, which puts the point halfway
    // to both edges, at (150, 75). Its distance is 3, the length used along the ray.
    const Vec3 rightAndAbove{2, 2, -2};
    EXPECT_TRUE(IsNear(camera.WorldToScreenPoint(rightAndAbove), {150, 75, 2}, 1e-3f));
    EXPECT_TRUE(IsNear(camera.ScreenPointToRay({150, 75}).At(3), rightAndAbove));
    // A point behind the camera is told by its negative depth.
    EXPECT_LT(camera.WorldToViewportPoint({-1, 1, 0}).z, 0);
}

TEST_F(Render, ANarrowScreenLosesNothingAtItsSides) {
    const auto& camera = Spawn("Camera: {FieldOfView: 90, LeastAspect: 2}").Require<Camera>();
    // The screen is narrower than the least aspect of 2, so the width is held at 2 and the height
    // grows from 1 to 2. At aspect 3 the height is 1 again.
    Graphics::SetScreenSize({100, 100});
    EXPECT_TRUE(IsNear(camera.ViewportToWorldPoint({1, 1, 1}), {2, 2, 1}));
    Graphics::SetScreenSize({300, 100});
    EXPECT_TRUE(IsNear(camera.ViewportToWorldPoint({1, 1, 1}), {3, 1, 1}));
}

TEST_F(Render, TheMainCameraIsTheNewestEnabledOneWithTheTag) {
    auto& older = Spawn("{Tag: MainCamera, Camera: {}}").Require<Camera>();
    auto& newer = Spawn("{Tag: MainCamera, Camera: {}}").Require<Camera>();
    // The newest camera of all, but without the tag it must be passed over.
    Spawn("Camera: {}");
    EXPECT_EQ(Camera::Main(), &newer);
    newer.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &older);
}

TEST_F(Render, MaterialsReadTheirValuesAndRejectAnUnknownShader) {
    WriteData("Good", "{Extends: Materials/Glass, Floats: {_Cutoff: 0.25}, Keywords: {_EMISSION: false}}");
    const auto& material = Assets::Load<Material>("Good");
    EXPECT_EQ(material.RenderOrder, RenderOrders::Transparent);
    EXPECT_EQ(material.GetFloat("_Cutoff"), 0.25f);
    EXPECT_FALSE(material.IsKeywordEnabled("_EMISSION"));

    WriteData("Bad", "{Type: Material, Shader: Velvet}");
    EXPECT_THROW(Assets::Load<Material>("Bad"), DataError);
}

TEST_F(Render, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    auto& renderer = Spawn("MeshRenderer: {}").Require<MeshRenderer>();
    renderer.OwnMaterial().SetMainColor(Colors::Red);
    EXPECT_EQ(renderer.OwnMaterial().MainColor(), Colors::Red);
    EXPECT_EQ(Assets::Load<Material>("Materials/Lit").MainColor(), Colors::White);

    // A new shared material replaces the private copy too: the next own material starts from
    // Additive.
    renderer.SetMaterial(&Assets::Load<Material>("Materials/Additive"));
    EXPECT_EQ(renderer.OwnMaterial().Blend, BlendMode::Additive);
}

TEST_F(Render, QualityLevelsAreClamped) {
    Graphics::SetQualityLevel(9);
    EXPECT_EQ(Graphics::Quality().Name, "Ultra");
    Graphics::SetQualityLevel(-1);
    EXPECT_EQ(Graphics::QualityLevel(), 0);
}

TEST(MeshFromCode, RejectsIndicesBeyondItsVertices) {
    EXPECT_THROW(Mesh({.Vertices = {{}, {}}, .Indices = {0, 1, 2}}), std::invalid_argument);
}

TEST(RangeAllocation, ReusesAndJoinsGaps) {
    RangeAllocator ranges;
    for (std::uint32_t first : {0, 10, 20, 30}) EXPECT_EQ(ranges.Allocate(10), first);
    // The two gaps of 10 are not adjacent, so 25 does not fit and goes to the end at 40. Freeing
    // 10 to 20 joins them into 0 to 30, where 25 fits at 0.
    ranges.Free(0, 10);
    ranges.Free(20, 10);
    EXPECT_EQ(ranges.Allocate(25), 40u);
    ranges.Free(10, 10);
    EXPECT_EQ(ranges.Allocate(25), 0u);
    ranges.Free(30, 10);
    ranges.Free(40, 25);
    // The freed tail joins the leftover at 25 to 30, and the end draws back to the last range in
    // use.
    EXPECT_EQ(ranges.End(), 25u);
}

}  // namespace
}  // namespace Engine
