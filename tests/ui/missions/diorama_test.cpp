/*
 * Draws a small level into a still picture and samples its colours, to prove that water, path and
 * grass appear where the text map puts them.
 */
#include "ui/missions/diorama.h"

#include "engine/render/stills/still_life.h"
#include "match/maps/level_map.h"
#include "support/game_test.h"

namespace Quorvil {
namespace {

using MissionPictures = GameTest;

TEST_F(MissionPictures, ShowWhatIsDrawnOnTheMapWhereItIsDrawn) {
    constexpr glm::ivec2 Size{160, 90};
    WriteData("Scenes/drawn", R"(
Format: Level
Mission: 7
Region: Forest
Map: |
  1 # # # # # A
  . . . . . . .
  ~ ~ ~ . . . .
  ~ ~ ~ . . . .
  ~ ~ ~ o . . o
  . . . @ . . .
Waves: [{1: 1 Crawler}]
)");
    Diorama diorama;
    const Tracked owner;
    const RoutineHandle gathering = Routines::Run(&owner, diorama.Gather("drawn"));
    ASSERT_TRUE(StepUntil([&] { return !gathering.IsRunning(); }));
    // Arrange is called on an rvalue, so the diorama must not be used after this.
    const StillLife still = std::move(diorama).Arrange();
    const Bitmap picture = still.Paint(Size);

    // Takes a place in map columns and rows, counted from the top left, to a pixel of the picture.
    // Column 3 and row 2.5 are the middle of the 7 by 6 map and become the origin. Dividing by w
    // gives -1 to 1, which is then stretched to the picture: 0 lands on pixel 80 across and 45 up
    // or down.
    const auto colorAt = [&](float column, float row) {
        const Vec2 place = Vec2(column - 3, 2.5f - row) * LevelMap::CellSize;
        const Vec4 clip = still.Eye.WorldToClip() * Vec4(Raised(place, 0.05f), 1);
        const glm::ivec2 pixel((Vec2(clip) / clip.w + 1.0f) / 2.0f * Vec2(Size));
        return picture.GetPixel(pixel.x, pixel.y);
    };
    const Color water = colorAt(1, 3);
    const Color arrow = colorAt(3.6f, 0);
    const Color grass = colorAt(3.5f, 3.7f);
    EXPECT_GT(water.b, 1.5f * water.r);
    EXPECT_GT(arrow.r, 1.5f * arrow.g);
    EXPECT_GT(grass.g, std::max(grass.r, grass.b));
}

}  // namespace
}  // namespace Quorvil
