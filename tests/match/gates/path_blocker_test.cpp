/*
 * Closes gates across a lane with a single detour and checks the money, the state of the gates and
 * the way creeps then take. A switch takes time, so tests press with TryBlock and call Settle
 * before they read the result. The route is judged by a real creep that walks past, not by asking
 * the gates.
 */
#include "match/gates/path_blocker.h"

#include "support/level_test.h"

namespace Quorvil {
namespace {

/// One gate on the straight lane and one on the only way round it.
class Gates : public LevelTest {
protected:
    static constexpr int Price = 50;

    // Both gates stand at x 0, Near at z 2 on the straight lane and Far at z 3.5 on the detour.
    void LoadGates(int money) {
        LoadArena({.Rules = fmt::format("StartMoney: {}", money),
                   .Objects = "Near: {Extends: Prefabs/Level/Gate, Position: [0, 0, 2], Rotation: [0, 90, 0]}, "
                              "Far: {Extends: Prefabs/Level/Gate, Position: [0, 0, 3.5], Rotation: [0, 90, 0]}"});
    }
    static PathBlocker& Near() { return Named<PathBlocker>("Near"); }
    static PathBlocker& Far() { return Named<PathBlocker>("Far"); }

    void Settle() {
        EXPECT_TRUE(StepUntil([] { return !Near().IsBusy() && !Far().IsBusy(); }, 5));
    }

    /// Walks a creep until it has passed the gates.
    bool TakesTheWayRound() {
        CreepUnit& creep = SpawnCreep();
        // Past x 0.3 the creep is through one of the gates. Its z then tells which, as 3 lies
        // between Near's 2 and Far's 3.5.
        EXPECT_TRUE(StepUntil([&] { return creep.Position().x > 0.3f; }));
        const bool far = creep.Position().z > 3;
        Creeps().DespawnAll();
        return far;
    }
};

TEST_F(Gates, EachSwitchIsPaidOnceAndReroutesTheCreeps) {
    LoadGates(2 * Price);
    for (const bool closing : {true, false}) {
        // Forty presses, a frame apart, while the gate is still moving. Only the first may be
        // charged, or the money would run out and the gate might switch back.
        for (int impatience = 0; impatience < 40; ++impatience) {
            Near().TryBlock();
            Step();
        }
        Settle();
        EXPECT_EQ(Near().IsClosed(), closing);
        EXPECT_EQ(Game().Money.Value(), closing ? Price : 0);
        EXPECT_EQ(TakesTheWayRound(), closing);
    }

    Near().TryBlock();
    Settle();
    EXPECT_FALSE(Near().IsClosed()) << "there is no money left";
    EXPECT_FALSE(TakesTheWayRound());
}

TEST_F(Gates, ACreepThatIsAlreadyOnItsWayTurnsBack) {
    LoadGates(Price);
    CreepUnit& creep = SpawnCreep();
    // The creep is under way but still short of the gates at x 0, so its path has to change while
    // it walks.
    ASSERT_TRUE(StepUntil([&] { return creep.Position().x > -1.2f; }));
    Near().TryBlock();
    EXPECT_TRUE(StepUntil([&] { return creep.Position().x > 0.3f; }));
    EXPECT_GT(creep.Position().z, 3);
}

TEST_F(Gates, TwoNeverSealTheRouteWheneverTheSecondIsPressed) {
    // The second press comes anywhere from the next frame to long after the first gate has
    // settled. Each gap meets the first switch at another moment.
    for (const int frames : {1, 4, 8, 30, 200}) {
        LoadGates(10 * Price);
        Near().TryBlock();
        Step(frames);
        Far().TryBlock();
        Settle();

        // Adds two bools. At most one gate may end up closed, and the money shows that the refused
        // one cost nothing in the end.
        const int closed = Near().IsClosed() + Far().IsClosed();
        EXPECT_LE(closed, 1) << frames;
        EXPECT_EQ(Game().Money.Value(), (10 - closed) * Price);
        EXPECT_EQ(TakesTheWayRound(), Near().IsClosed());
    }
    // In the last pass the first gate had 200 frames to close, so it is the second that was turned
    // down.
    EXPECT_TRUE(Near().IsClosed());
    EXPECT_GT(CountLogged("PAth not found"), 0);
}

}  // namespace
}  // namespace Quorvil
