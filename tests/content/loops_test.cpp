/*
 * Starts a fight in which five looping effects sound at once, then pauses it, ends it or leaves it
 * and checks that they fall silent. The fixture does not go on until exactly those loops are
 * heard, so a later silence means that something stopped them. After a pause the same set must
 * come back.
 */
#include <set>

#include <gmock/gmock.h>

#include "combat/mining/miner.h"
#include "engine/audio/audio_source.h"
#include "support/level_test.h"

namespace Quorvil {
namespace {

using testing::IsEmpty;

/// A fight with the sounds that loop.
class Loops : public LevelTest {
protected:
    void SetUp() override {
        constexpr int FlameTower = 3;
        LoadArena({.Waves = "1 Juggernaut after 0, 1 Mite",
                   .Rules = "StartMoney: 1000",
                   .Objects = "Site: {Extends: Prefabs/Level/Miner, Position: [0, 0, -1]}"});
        Named<Miner>("Site").Build();
        BuildTower(FlameTower, 0, 0);
        StepSeconds(3);
        StartWave();
        ASSERT_TRUE(StepUntil([] { return Sounding().contains("FlameLoop"); }));
        SpawnCreep("Hornet");
        SpawnCreep("Drone_Repairer");
        // The wounded creep gives the repairer something to heal, and so the healing loop a reason
        // to start.
        SpawnCreep("Bulwark").ApplyDamage(200, 1, false);
        const std::set<std::string> all{"DroneFlySound", "EngineHum", "FlameLoop", "HarvesterWorkSound", "HealSound"};
        // The sets must be equal, so an unexpected loop fails as well as a missing one. A failed
        // assertion in SetUp also keeps the test body from running.
        ASSERT_TRUE(StepUntil([&] { return Sounding() == all; }, 5)) << testing::PrintToString(Sounding());
    }

    /// The effects that go on until something stops them. Music and the weather do not count.
    static std::set<std::string> Sounding() {
        std::set<std::string> clips;
        for (const AudioSource* source : Scenes::FindAll<AudioSource>()) {
            // A source that still plays at zero volume counts as silent.
            if (!source->Loop() || !source->IsPlaying() || source->Volume == 0) continue;
            if (source->Clip()->AssetPath().starts_with("Audio/Effects")) clips.emplace(source->Clip()->AssetName());
        }
        return clips;
    }
};

TEST_F(Loops, WaitDuringAPause) {
    Instantiate(Assets::Load<SceneObject>("Prefabs/SuperWeapons/AcidPool"));
    Step();
    // Taken after the pool has been added, so whatever it sounds must return after the pause too.
    const auto before = Sounding();
    Game().Pause();
    StepSeconds(1);
    EXPECT_THAT(Sounding(), IsEmpty());
    Game().Unpause();
    Step(2);
    EXPECT_EQ(Sounding(), before);
}

TEST_F(Loops, EndWithADefeat) {
    Game().GameOver(false);
    // Loops may run on for a while after the end, but not longer than this.
    StepSeconds(15);
    EXPECT_THAT(Sounding(), IsEmpty());
}

TEST_F(Loops, EndWithAVictory) {
    Game().GameOver(true);
    StepSeconds(15);
    EXPECT_THAT(Sounding(), IsEmpty());
}

TEST_F(Loops, StayBehindInTheirLevel) {
    Scenes::Load("Missions");
    Step(2);
    EXPECT_THAT(Sounding(), IsEmpty());
}

}  // namespace
}  // namespace Quorvil
