/*
 * Builds a match level from a wave list given inline as YAML and checks how the spawner plays it.
 * LoadArena makes the level, StartWave or PlayWave sets a wave going, and the stepping helpers let
 * time pass before creeps, alert or pointers are read. A comma in the list separates waves, so a
 * wave of several entries needs inner quotes.
 */
#include <gmock/gmock.h>

#include "engine/canvas/image.h"
#include "engine/canvas/off_screen_indicator.h"
#include "match/spawning/alert.h"
#include "support/level_test.h"

namespace Quorvil {
namespace {

using testing::FloatNear;
using testing::Pointwise;

using Spawning = LevelTest;

TEST_F(Spawning, EntriesWaitForEachOtherUnlessParallel) {
    LoadArena({.Waves = "'2 Crawler, 1 Mite after 9 parallel, 1 Runner after 1'"});
    const float crawler = Assets::Load<CreepUnit>("Prefabs/Creeps/Crawler").Interval;
    const float mite = Assets::Load<CreepUnit>("Prefabs/Creeps/Mite").Interval;
    const float start = Time::Now();
    std::vector<float> times;
    Creeps().Spawned.Subscribe(&Game(), [&] { times.push_back(Time::Now() - start); });

    StartWave();
    ASSERT_TRUE(StepUntil([] { return !Named<Spawner>("Spawner").Spawning; }));
    times.push_back(Time::Now() - start);

    // An entry ends one interval after its last creep, here at 2.5 + 2 * crawler. The Mite and the
    // Runner both count their delays from there: the parallel Mite does not hold up the Runner,
    // which comes first at +1. The last time is the end of spawning, one Mite interval after +9.
    const float firstEnds = 2.5f + 2 * crawler;
    EXPECT_THAT(times,
                Pointwise(FloatNear(0.1f), {2.5f, 2.5f + crawler, firstEnds + 1, firstEnds + 9, firstEnds + 9 + mite}));
}

TEST_F(Spawning, CreepsGrowWithTheWavesPlayed) {
    LoadArena({.Waves = "~, ~, 1 Crawler after 0", .Rules = "CreepStrengthOverride: 0.5"});
    PlayWave();
    PlayWave();
    StartWave();
    Step(2);
    ASSERT_EQ(Creeps().SpawnedCount(), 1);
    // Two waves played at 0.5 each give 1 + 2 * 0.5 = 2 times the base health; the empty waves
    // count too.
    EXPECT_EQ(Creeps().AllSpawned().front()->CurrentHp(), 2 * Assets::Load<CreepUnit>("Prefabs/Creeps/Crawler").MaxHp);
}

TEST_F(Spawning, TheAlertTellsOfThisWaveAndTheNext) {
    LoadArena({.Waves = "~, ~, 1 Crawler, ~, ~"});
    // The state is read before each of the first four waves: Disabled announces creeps one wave
    // ahead, Active means the coming wave has them.
    for (const AlertState state : {AlertState::Hidden, AlertState::Disabled, AlertState::Active, AlertState::Hidden}) {
        StepSeconds(2);
        EXPECT_EQ(Named<Alert>("Spawner/Alert").State, state);
        EXPECT_EQ(Named("Alert/Beam").IsActive(), state == AlertState::Active);
        PlayWave();
    }
}

TEST_F(Spawning, APauseLeavesTheOffScreenPointersAsTheyWere) {
    LoadArena({.Waves = "9 Crawler, 9 Crawler"});
    const SceneObject& indicator = Service<OffScreenIndicator>().Object();
    const auto pointers = [&] {
        std::vector<Color> tints;
        for (const SceneObject* arrow : indicator.Children()) tints.push_back(arrow->Require<Image>().GetColor());
        return tints;
    };
    const auto expectKeptThroughAPause = [&](std::size_t count) {
        const std::vector<Color> before = pointers();
        Game().Pause();
        StepSeconds(2);
        Game().Unpause();
        StepSeconds(2);
        EXPECT_EQ(before.size(), count);
        EXPECT_EQ(pointers(), before);
    };

    expectKeptThroughAPause(1);
    StartWave();
    StepSeconds(3);
    expectKeptThroughAPause(1);
    ASSERT_TRUE(StepUntil([] { return !Named<Spawner>("Spawner").Spawning; }));
    EXPECT_EQ(State(), GameState::Fighting);
    expectKeptThroughAPause(0);
}

TEST_F(Spawning, AMisspeltWaveIsRejectedWithItsPlace) {
    // In turn: no count, an unknown creep, a delay without its number, an unknown word, and a
    // mapping that names no creeps.
    for (const char* wave : {"Crawler", "3 Crawlr", "3 Crawler after", "3 Crawler soon", "{Bonus: 3}"}) {
        EXPECT_THAT([&] { BeginArena({.Waves = wave}); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(".yaml:1")))
            << wave;
    }
}

}  // namespace
}  // namespace Quorvil
