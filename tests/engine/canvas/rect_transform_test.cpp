/*
 * Checks where rectangles end up in the world when anchors, sizes, stacking or text change. Scenes
 * are built from short data snippets, and the expected corners follow from the parent's size and
 * its centre at the origin. Several checks read a result straight after a change without stepping,
 * so those results must be current on demand.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/text.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using Rectangles = WorldTest;

TEST_F(Rectangles, AnchorsPlaceAndStretch) {
    // The parent reaches from (-100, -50) to (100, 50). TopLeft also puts the pivot in that
    // corner, so (5, -5) starts the child at (-95, 45). When filling, the size is added to the
    // parent's, so -20 leaves 10 free on each side. A pivot at the top of FillBottom hangs the
    // child below the edge, and four numbers give the anchor's own minimum and maximum.
    const struct {
        const char* fields;
        Vec2 min, max;
    } cases[] = {
        {"Size: [20, 10]", {-10, -5}, {10, 5}},
        {"Anchor: TopLeft, Position: [5, -5], Size: [20, 10]", {-95, 35}, {-75, 45}},
        {"Anchor: Fill, Size: -20", {-90, -40}, {90, 40}},
        {"Anchor: FillBottom, Pivot: [0.5, 1], Size: [0, 30]", {-100, -80}, {100, -50}},
        {"Anchor: [0.5, 0, 1, 0.5]", {0, -50}, {100, 0}},
    };
    for (const auto& c : cases) {
        SceneObject& root = Spawn(fmt::format(
            "{{RectTransform: {{Size: [200, 100]}}, Children: {{A: {{RectTransform: {{{}}}}}}}}}", c.fields));
        const auto corners = root.Child(0).Require<RectTransform>().WorldCorners();
        EXPECT_TRUE(IsNear(corners[0], Vec3(c.min, 0))) << c.fields;
        EXPECT_TRUE(IsNear(corners[1], {c.min.x, c.max.y, 0})) << c.fields;
        EXPECT_TRUE(IsNear(corners[2], Vec3(c.max, 0))) << c.fields;
    }
}

TEST_F(Rectangles, AMovedChildKeepsItsNewPlaceAtItsAnchor) {
    SceneObject& root = Spawn(R"(
        Position: [0, 0, 7]
        RectTransform: {Size: 100}
        Children:
          Badge: {Active: false, RectTransform: {Anchor: Right, Size: 10}})");
    SceneObject& badge = root.Child(0);
    EXPECT_TRUE(IsNear(badge.Position(), {50, 0, 7}));

    // The right edge is at x = 50, so the child is now 10 left of its anchor. Widening the parent
    // moves that edge to 100 and the child to 90, even though it is inactive.
    badge.SetPosition({40, 5, 6});
    root.Require<RectTransform>().SetWidth(200);
    EXPECT_TRUE(IsNear(badge.Position(), {90, 5, 6}));
    EXPECT_EQ(badge.Require<RectTransform>().AnchoredPosition(), Vec2(-10, 5));
}

TEST_F(Rectangles, AStackClosesUpAroundInactiveChildren) {
    SceneObject& root = Spawn(R"(
        RectTransform: {Size: 100}
        StackLayout: {Direction: Column, Align: TopLeft, Spacing: 5, Padding: 10}
        Children:
          A: {RectTransform: {Size: 20}}
          B: {RectTransform: {Size: 20, Anchor: BottomRight}})");
    // Padding puts the first child's top at 40 and its bottom at 20; after a gap of 5 the second
    // is centred at 5. The stack overrides its own BottomRight anchor.
    EXPECT_TRUE(IsNear(root.Child(1).Require<RectTransform>().ShownPoint(), {-30, 5, 0}));
    root.Child(0).SetActive(false);
    Step();
    EXPECT_TRUE(IsNear(root.Child(1).Require<RectTransform>().ShownPoint(), {-30, 30, 0}));
}

TEST_F(Rectangles, ATextIsLaidOutAgainOnlyWhenSomethingChanged) {
    auto& text = Spawn("{RectTransform: {Size: [500, 50]}, Text: {Text: <b>one</b> two}}").Require<Text>();
    // The address of the glyphs shows whether the layout was kept. The tags count as plain
    // characters and the space has no glyph, which makes 13.
    const PlacedGlyph* glyphs = text.Layout().Glyphs.data();
    EXPECT_EQ(text.Layout().Glyphs.size(), 13u);
    text.SetText("<b>one</b> two");
    EXPECT_EQ(text.Layout().Glyphs.data(), glyphs);

    text.GetRect().SetWidth(220);
    EXPECT_TRUE(text.Layout().Overflows);
    text.SetFontSize(20);
    EXPECT_FALSE(text.Layout().Overflows);
    text.SetText("two");
    EXPECT_EQ(text.Layout().Glyphs.size(), 3u);
}

}  // namespace
}  // namespace Engine
