/*
 * Sends followers along a winding lane and checks that they arrive, keep clear of walls and each
 * other, and cope with ways that close and open. The fixture places and steers them; the tests
 * switch the scene's cuts on to block a way, then step the world. Trigger counters in the scene
 * tell which way a column took. The checks are on positions, speeds and turns over time, so they
 * depend on the order of the steps within a frame.
 */
#include "engine/navigation/avoidance.h"
#include "engine/navigation/winding_lane.h"

namespace Engine {
namespace {

class Counter : public Component {
public:
    int Visitors = 0;
    bool Removes = false;

private:
    void OnTriggerEnter(Collider& other) override {
        ++Visitors;
        // Switching the visitor off, not destroying it, keeps the pointers valid that a march
        // holds to its walkers.
        if (Removes) other.Object().SetActive(false);
    }
};

class Followers : public WindingLane {
protected:
    struct March {
        int Bend = 0;
        int Detour = 0;
        int Arrived = 0;
        float Seconds = 0;
        std::vector<float> Trail;
    };

    /// Sends a tight column of 64 walkers of mixed sizes and speeds, and closes the gate at some time.
    March RunMarch(float frameTime, float gateTime = Infinity) {
        constexpr size_t Count = 64;
        constexpr float Interval = 0.3f;
        constexpr float CornerGraze = 0.05f;  // Walls are known only to about a cell.
        // A fresh start lets one test run several marches that don't affect each other and can be
        // compared.
        Restart();
        Scenes::Load("WindingLane");
        const auto& bend = Scenes::FindObject("Bend")->Add<Counter>();
        const auto& detour = Scenes::FindObject("Detour")->Add<Counter>();
        auto& base = Scenes::FindObject("Base")->Add<Counter>();
        base.Removes = true;

        March march;
        std::vector<PathFollower*> walkers;
        // The time limit ends the loop if the column gets stuck; the counts then show how many are
        // missing.
        for (size_t frame = 0; base.Visitors < static_cast<int>(Count) && Time::Now() < 120; ++frame) {
            const size_t next = walkers.size();
            // The first walker is due at time 0, so the list is never empty when one is picked
            // from it below.
            if (next < Count && Time::Now() >= Interval * static_cast<float>(next)) {
                // The multipliers shuffle speeds from 0.3 to 0.8 and radii from 0.07 to 0.2, so
                // fast walkers start behind slow ones: walker 0 has speed 0.3 and walker 1 has
                // 0.8. Walker 60, the last of the slowest, leaves at 18 seconds.
                walkers.push_back(&Send(Start, 0.3f + 0.1f * static_cast<float>(next * 5 % 6),
                                        0.07f + 0.0325f * static_cast<float>(next * 3 % 5)));
            }
            // An enabled cut blocks the way. With the default time of infinity the gate stays
            // open.
            Cut("Gate").SetEnabled(Time::Now() >= gateTime);
            Step(1, frameTime);
            // One walker a frame is looked at, in turn, which covers the whole column over time.
            // Their places form the trail by which two marches are compared.
            const PathFollower& watched = *walkers[frame % walkers.size()];
            march.Trail.insert(march.Trail.end(), {watched.Position().x, watched.Position().z});
            // The wall check stops when the gate closes, as that can happen right on top of a
            // walker.
            if (Time::Now() < gateTime) {
                EXPECT_TRUE(HasRoom(watched.Position(), watched.Radius - CornerGraze))
                    << watched.Radius << " at " << watched.Position().x << ", " << watched.Position().z;
            }
        }
        return {bend.Visitors, detour.Visitors, base.Visitors, Time::Now(), std::move(march.Trail)};
    }

    bool Arrives(const PathFollower& follower, float seconds = 60) {
        return StepUntil([&] { return Distance(follower.Position(), Goal) < 0.05f; }, seconds);
    }
};

TEST_F(Followers, AMixedColumnArrivesWithoutJammingAtAnyFrameRate) {
    for (const float rate : {20.0f, 72.0f, 144.0f}) {
        const March march = RunMarch(1 / rate);
        EXPECT_EQ(march.Bend, 64);
        EXPECT_EQ(march.Detour, 0);
        EXPECT_EQ(march.Arrived, 64);
        EXPECT_LT(march.Seconds, 60) << "the last slow one needs 54 s on its own";
    }
}

TEST_F(Followers, AClosingGateReroutesThemTheSameWayEveryTime) {
    // The last walker leaves at 18.9 seconds, so at 22 the whole column is under way: some are
    // already past the gate and the others must turn back.
    const March march = RunMarch(FrameTime, 22);
    EXPECT_EQ(march.Arrived, 64);
    EXPECT_GT(march.Detour, 32);
    EXPECT_LT(march.Detour, 64);
    // The trails must be equal to the last bit, so the march may not depend on anything that
    // differs between runs.
    EXPECT_TRUE(march.Trail == RunMarch(FrameTime, 22).Trail);
}

TEST_F(Followers, NobodyIsLostInAClosingGate) {
    std::vector<PathFollower*> walkers;
    // The walkers stand 0.05 apart across the gate. Their avoidance is switched off so that they
    // don't push each other out before it closes on them.
    for (float z = 1; z < 1.8f; z += 0.05f) walkers.push_back(&Send({2.8f, 0, z}));
    for (PathFollower* walker : walkers) walker->Object().Require<Avoidance>().SetEnabled(false);
    Step(4);
    Cut("Gate").SetEnabled(true);
    StepSeconds(3);
    // The first one has to turn back from the closed gate.
    EXPECT_LT(walkers.front()->Position().z, 1);
    for (const PathFollower* walker : walkers) EXPECT_TRUE(Arrives(*walker));
}

TEST_F(Followers, OneThatIsShutInGoesOnWhenTheWayOpens) {
    const PathFollower& walker = Send(Start);
    Step(2);
    Cut("Barrier").SetEnabled(true);
    EXPECT_FALSE(Arrives(walker, 40));
    Cut("Barrier").SetEnabled(false);
    // The walker gets no new destination; it has to find the opened way by itself.
    EXPECT_TRUE(Arrives(walker));
    StepSeconds(2);
    EXPECT_TRUE(walker.HasReachedEnd());
}

TEST_F(Followers, AFastOneOvertakesWithoutTouchingAndTurnsSmoothly) {
    const PathFollower& slow = Send({0, 0, 0.8f}, 0.3f, 0.15f);
    const PathFollower& fast = Send(Start, 0.8f, 0.1f);
    float nearest = Infinity;
    float sharpestTurn = 0;
    while (!fast.HasReachedEnd() && Time::Now() < 30) {
        const Quat before = fast.Object().Rotation();
        // The heading is taken before and after a single frame, so the angle divided by the frame
        // time is the turning speed.
        Step();
        nearest = std::min(nearest, Distance(slow.Position(), fast.Position()));
        sharpestTurn = std::max(sharpestTurn, Angle(before, fast.Object().Rotation()) / FrameTime);
    }
    // The two radii add up to 0.25.
    EXPECT_GT(nearest, 0.22f);
    EXPECT_LT(sharpestTurn, 200) << "degrees a second";
    EXPECT_LT(Time::Now(), 15);
    EXPECT_LT(Angle(fast.Object().Forward(), Vectors::Forward), 20);
}

TEST_F(Followers, AStoppedOneStandsAndWithoutAvoidanceIsNotInTheWay) {
    PathFollower& dead = Send({0, 0, 1}, 0.5f, 0.2f);
    dead.IsStopped = true;
    dead.Object().Require<Avoidance>().SetEnabled(false);
    const PathFollower& walker = Send(Start);
    // The walker passes straight through the standing one, so it is about level with it now, and
    // still at its full speed of 0.5.
    StepSeconds(2.15f);
    EXPECT_TRUE(IsNear(dead.Position(), {0, 0, 1}));
    EXPECT_TRUE(IsNear(walker.Position(), {0, 0, 1}, 0.07f));
    EXPECT_NEAR(Length(walker.Velocity()), 0.5f, 0.01f);
}

TEST_F(Followers, APooledOneForgetsItsLastLifeAndItsLastScene) {
    PathFollower& walker = Send(Start);
    walker.Object().MakePersistent();
    // Teleporting right after sending also drops the path that was asked for, so it must not turn
    // up in the frames that follow.
    walker.Teleport({0, 0, 1});
    Step(3);
    EXPECT_FALSE(walker.HasPath());

    walker.Object().Require<Seeker>().StartPath(ToGoal(walker.Position()));
    Step(3);
    EXPECT_TRUE(walker.HasPath());
    // The walker outlives the scene, but its path belonged to the old one. The graph is therefore
    // looked up again below.
    Scenes::Load("WindingLane");
    Step();
    EXPECT_FALSE(walker.HasPath());

    walker.SetDestination(NavGraph::Find("Lanes"), Goal);
    EXPECT_TRUE(Arrives(walker));
}

TEST_F(Followers, FlyersGoStraightIntoTheirBoxAndHoverApart) {
    const Vec3 goal(2, 1.5f, 2);
    const std::array flyers{&Place({-1, 0.1f, 0}, 1), &Place({-1, 0.1f, 0}, 1)};
    for (PathFollower* flyer : flyers) flyer->SetDestination(NavGraph::Find("Air"), goal);
    // Without rotation this flyer keeps its first heading, which the last check relies on.
    flyers[0]->EnableRotation = false;
    Step(3);
    // After three frames it has barely climbed: it flies to the height of the goal and doesn't
    // jump there.
    EXPECT_LT(flyers[0]->Position().y, 0.2f);
    StepSeconds(10);
    for (const PathFollower* flyer : flyers) {
        EXPECT_TRUE(IsNear(flyer->Position(), goal, 0.2f));
        EXPECT_LT(Length(flyer->Velocity()), 0.02f);
    }
    // Both started at the same point and share a goal, yet they must come to rest apart, each
    // within 0.2 of it.
    EXPECT_GT(Distance(flyers[0]->Position(), flyers[1]->Position()), 0.2f);
    EXPECT_TRUE(IsNear(flyers[0]->Object().Forward(), Vectors::Forward));
}

}  // namespace
}  // namespace Engine
