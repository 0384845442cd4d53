/*
 * Covers three tools for developers: the panel that wins a level with a chosen rating, the
 * recorder of wave snapshots, and the object pool. Each is worked directly, through a button's
 * event or its own methods, and judged by what it saved, kept or handed out.
 */
#include "core/save/save_manager.h"
#include "engine/canvas/controls/button.h"
#include "match/developer/pool.h"
#include "match/developer/recorder.h"
#include "support/level_test.h"

namespace Quorvil {
namespace {

using DeveloperTools = LevelTest;

TEST_F(DeveloperTools, ThePanelWinsWithTheChosenRating) {
    // The ratings have to rise, because a worse win doesn't lower a saved rating. Going down, each
    // pass would read the best one again.
    for (int rating = 0; rating <= Missions::BestRating; ++rating) {
        LoadArena({.Objects = "Cheats: {Extends: Prefabs/Level/ForceWinPanel}"});
        Game().Pause();
        // The buttons are numbered from one, so Stars1 gives rating 0.
        Named<Button>(fmt::format("Choices/Stars{}", rating + 1)).Clicked.Emit();
        StepSeconds(1.2f);
        EXPECT_EQ(Service<SaveManager>().RatingForLevel(1), rating);
    }
}

TEST_F(DeveloperTools, TheRecorderKeepsOneSnapshotForEachWaveUpToTheLatest) {
    LoadArena(
        {.Waves = "1 Crawler, 2 Mite, 3 Runner", .Objects = "Builder: {PlatformBuildTest: {Platforms: [Pad0, Pad2]}}"});
    Recorder recorder;
    Recorder::Instance = &recorder;
    // Three waves are recorded, then the game goes back to wave 1. That drops the snapshot of wave
    // 2 and leaves those of waves 0 and 1.
    for (const int wave : {0, 1, 2, 1}) {
        Game().CurrentWave.Set(wave);
        Recorder::PushWave();
    }
    ASSERT_EQ(recorder.Waves.size(), 2u);
    EXPECT_EQ(recorder.Waves[1].Towers.size(), 2u);

    WaveEntry& entry = Named<Spawner>("Spawner").Waves[1].SubWaves[0];
    // A changed delay still counts as the same wave, while a changed number of creeps doesn't.
    entry.SpawnDelay = 9;
    EXPECT_TRUE(recorder.Waves[1].Equals(Game()));
    entry.Count = 9;
    EXPECT_FALSE(recorder.Waves[1].Equals(Game()));
}

TEST_F(DeveloperTools, APoolGrowsOnlyWhenAllowed) {
    SceneObject& root = Scenes::Create("Root");
    QuickPool::Pool pool(Scenes::Create("Original"));
    pool.Initialize(root);
    SceneObject* first = pool.Spawn(LaneEnd, NoRotation);
    // The pool starts with a single object, which is already out, and it may not grow yet.
    EXPECT_EQ(pool.Spawn(LaneEnd, NoRotation), nullptr);

    pool.AllowGrowth = true;
    EXPECT_NE(pool.Spawn(LaneEnd, NoRotation), nullptr);
    pool.DespawnAll();
    // The object is already back in the pool. Returning it twice must not count it twice, so two
    // are left and not three.
    pool.Despawn(*first);
    EXPECT_EQ(pool.LeftCount(), 2);
    EXPECT_FALSE(first->IsActive());
}

}  // namespace
}  // namespace Quorvil
