/*
 * Checks the lines that show where creeps will go, and the answer to whether all spawners still
 * have a way to a goal. Navigation cuts are switched on to shut lanes while the level runs. After
 * each one the lines are recalculated and given half a second, since neither they nor the answer
 * are ready at once. The last test sends real creeps along a shipped mission and compares where
 * they end with where the line leads.
 */
#include "match/routes/spawner_seeker.h"

#include "engine/navigation/nav_cut.h"
#include "engine/render/effects/line_renderer.h"
#include "match/routes/waypoint.h"
#include "support/level_test.h"

namespace Quorvil {
namespace {

class Routes : public LevelTest {
protected:
    static SpawnerSeeker& Seeker() { return *Ref(Scenes::Find<SpawnerSeeker>()); }

    void Close(std::string_view cut) {
        Named<NavCut>(cut).SetEnabled(true);
        // Switching a cut on is followed by an explicit request for new lines, and only then by
        // the wait.
        Game().RecalculateLines.Emit();
        StepSeconds(0.5f);
    }

    bool AllReach() {
        std::optional<bool> answer;
        Seeker().CannAllSpawnersReach(&Game(), [&](bool reach) { answer = reach; });
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }, 1));
        // If no answer came in time, value() throws, so silence cannot be mistaken for a "no".
        return answer.value();
    }

    // Each cut is 1.2 m deep in z: one covers 1.4 to 2.6 on the straight lane, the other 2.9 to
    // 4.1 on the bypass. The text ends in a comma so that more objects can follow it.
    static constexpr const char* Cuts =
        "StraightCut: {Position: [0, 0, 2], NavCut: {Size: [0.2, 1, 1.2], Enabled: false}},"
        "BypassCut: {Position: [0, 0, 3.5], NavCut: {Size: [0.2, 1, 1.2], Enabled: false}},";
};

TEST_F(Routes, TheLineFlowsToTheBaseAndGoesRoundACut) {
    LoadArena({.Waves = "1 Crawler, ~", .Objects = Cuts});
    const auto middle = [] { return Seeker().Lines().at(0)->Points()[Seeker().Lines().at(0)->Points().size() / 2]; };
    ASSERT_EQ(Seeker().Lines().size(), 1u);
    EXPECT_TRUE(IsNear(Seeker().Lines()[0]->Points().back(), LaneEnd, 0.1f));
    EXPECT_NEAR(middle().z, 2, 0.3f);

    // Close asks again at once, so two requests come back to back. They must still leave a single
    // line.
    Game().RecalculateLines.Emit();
    Close("StraightCut");
    EXPECT_EQ(Seeker().Lines().size(), 1u);
    EXPECT_NEAR(middle().z, 3.5f, 0.3f);

    PlayWave();
    StepSeconds(0.5f);
    EXPECT_TRUE(Seeker().Lines().empty());
}

TEST_F(Routes, EverySpawnerNeedsAWayToOneOfItsGoals) {
    const struct {
        const char* goals;
        bool reach;
    } cases[] = {{"[]", false}, {"[Outpost]", true}};
    for (const auto& c : cases) {
        // The cuts stand at x = 0, between West at -2 and East at 1.5. With both shut, West can be
        // served only by the Outpost on its own side, so the result depends on whether its extra
        // targets name it.
        LoadArena({.Rules = "Spawners: [East, West]",
                   .Objects = fmt::format(
                       "{0} Outpost: {{Position: [-1.5, 0, 3.5]}},"
                       "East: {{{1}, Position: [1.5, 0, 3.5], Spawner: {{{2}}}}},"
                       "West: {{{1}, Position: [-2, 0, 2], Spawner: {{{2}, AdditionalTargets: {3}}}}}",
                       Cuts, "Extends: Prefabs/Level/Spawner", "Target: Base, Waves: [1 Crawler]", c.goals)});
        Close("StraightCut");
        EXPECT_TRUE(AllReach());
        Close("BypassCut");
        EXPECT_EQ(AllReach(), c.reach);
        if (!c.reach) continue;
        EXPECT_TRUE(IsNear(Seeker().Lines().at(1)->Points().back(), Named("Outpost").Position(), 0.1f));
    }
}

TEST_F(Routes, TheLineLeadsToTheCampThatTheCreepsMakeFor) {
    // Mission 28: one trunk forks to three camps, and a gate stands before each of the two nearer ones.
    Boot();
    Scenes::Load(Missions::SceneName(28));
    StepSeconds(2);
    const Spawner& spawner = *Game().Spawners().front();
    // Turns a position into the name of the closest goal, so the end of a line and the end of a
    // creep's walk can be compared alike.
    const auto nearestCamp = [&](Vec3 place) {
        const auto distance = [&](const Ref<SceneObject>& goal) { return Distance(goal->Position(), place); };
        return (*std::ranges::min_element(spawner.Goals(), {}, distance))->Name();
    };
    const auto campReached = [&] {
        CreepUnit& creep = SpawnCreep("Runner", spawner.StartPoint->Position());
        Vec3 last = creep.Position();
        EXPECT_TRUE(StepUntil(
            [&] {
                // Only positions from before its death are kept, so the last one shows where the
                // creep's walk ended.
                if (!creep.Dead) last = creep.Position();
                return creep.Dead;
            },
            90));
        return nearestCamp(last);
    };

    // Each case shuts one gate more: the left one leaves the near camp, both leave only the far one.
    const struct {
        const char* shut;
        const char* camp;
    } cases[] = {{"", "GoalA"}, {"Gate1", "GoalB"}, {"Gate2", "GoalC"}};
    for (const auto& c : cases) {
        // The first case shuts nothing. Gates stay shut from one case to the next, so the order of
        // the cases matters.
        if (*c.shut) Close(c.shut);
        ASSERT_EQ(Seeker().Lines().size(), 1u);
        EXPECT_EQ(nearestCamp(Seeker().Lines()[0]->Points().back()), c.camp) << c.shut;
        EXPECT_EQ(campReached(), c.camp) << c.shut;
    }
}

}  // namespace
}  // namespace Quorvil
