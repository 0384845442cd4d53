/*
 * Checks path finding in the scene that WindingLane loads: the shape and length of a route, the
 * effect of cuts, the order and timing of answers, and requests that must fail. Answer starts a
 * request on the fixture's seeker and steps the world, so the handle it returns can be examined at
 * once. Two cases call StartPath themselves, to see what happens between a request and its answer.
 */
#include "engine/navigation/ground_graph.h"
#include "engine/navigation/winding_lane.h"

namespace Engine {
namespace {

class Paths : public WindingLane {
protected:
    PathHandle Answer(const PathRequest& request) {
        const PathHandle path = _seeker->StartPath(request);
        Step(2);
        return path;
    }

    Ref<Seeker> _seeker = &Scenes::Create("Seeker").Add<Seeker>();
};

TEST_F(Paths, RunSmoothlyDownTheMiddleOfTheLane) {
    const PathHandle path = Answer(ToGoal(Start));
    ASSERT_TRUE(path->IsComplete());
    EXPECT_NEAR(path->Length, 10.7f, 0.6f);
    EXPECT_TRUE(IsNear(path->Points.front(), Start, 0.02f));
    EXPECT_TRUE(IsNear(path->Points.back(), Goal, 0.02f));
    const std::vector<Vec3>& points = path->Points;
    // The bound i + 1 < size leaves out both ends, as a turn needs a point on either side.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        EXPECT_TRUE(HasRoom(points[i], 0.23f)) << i;
        EXPECT_LT(Angle(points[i] - points[i - 1], points[i + 1] - points[i]), 35) << i;
    }
}

TEST_F(Paths, ACutCountsForTheNextRequest) {
    const float open = Answer(ToGoal(Start))->Length;
    Cut("Gate").SetEnabled(true);
    const PathHandle detour = Answer(ToGoal(Start));
    EXPECT_TRUE(detour->IsComplete());
    EXPECT_GT(detour->Length, open + 2);
    EXPECT_GT(std::abs(NavGraph::Find("Lanes")->NearestPoint({2.8f, 0, 1.5f}).z - 1.5f), 0.1f);

    Cut("Barrier").SetEnabled(true);
    PathRequest request = ToGoal(Start);
    EXPECT_EQ(Answer(request)->State, PathState::Partial);
    request.AllowPartial = false;
    const PathHandle refused = Answer(request);
    EXPECT_TRUE(refused->HasError());
    EXPECT_FALSE(refused->Error.empty());
    EXPECT_EQ(refused->Length, 0);

    // The request still refuses partial paths, so a length equal to open shows that lifting both
    // cuts brings back the complete first route.
    Cut("Gate").SetEnabled(false);
    Cut("Barrier").SetEnabled(false);
    EXPECT_EQ(Answer(request)->Length, open);
}

TEST_F(Paths, EveryRequestIsAnsweredLaterInOrderUnlessItsOwnerIsGone) {
    Time::SetScale(0);
    auto doomed = std::make_unique<Tracked>();
    std::vector<int> answered;
    std::vector<int> expected;
    _seeker->StartPath(ToGoal(Start), doomed.get(), [&] { answered.push_back(-1); });
    // The owner goes before the world has stepped, so its callback must never push -1.
    doomed.reset();
    for (int i = 0; i < 20; ++i) {
        _seeker->StartPath(ToGoal(Start), _seeker.Get(), [&, i] { answered.push_back(i); });
        expected.push_back(i);
    }
    EXPECT_TRUE(answered.empty());
    EXPECT_TRUE(StepUntil([&] { return !_seeker->IsPending(); }, 1));
    EXPECT_EQ(answered, expected);
}

// The request is taken by value, so the coroutine holds its own copy while it waits. The count is
// written for a complete path and otherwise stays at the caller's 0, which fails the check.
Routine AskAndCount(Seeker* seeker, PathRequest request, std::int64_t* frames) {
    const std::int64_t asked = Time::Frame();
    const PathHandle path = seeker->StartPath(request);
    co_await path->Done();
    if (path->IsComplete()) *frames = Time::Frame() - asked;
}

TEST_F(Paths, ARoutineCanAwaitOne) {
    std::int64_t frames = 0;
    _seeker->Run(AskAndCount(_seeker, ToGoal(Start), &frames));
    Step(3);
    EXPECT_GT(frames, 0);
}

TEST_F(Paths, NearestPointWorksFromAfarAndAMissingOrEmptyGraphIsAnError) {
    EXPECT_TRUE(IsNear(NavGraph::Find("Lanes")->NearestPoint({-30, 0, 1}), {-0.27f, 0, 1}, 0.06f));
    EXPECT_TRUE(IsNear(NavGraph::Find("Air")->NearestPoint({1, 0, 9}), {1, 0.5f, 5}));
    EXPECT_TRUE(Answer({.Graph = NavGraph::Find("Nowhere")})->HasError());

    auto& graph = Scenes::Create("Ramp").Add<GroundGraph>();
    const PathRequest uphill{.Graph = &graph, .From = {0, 0.1f, 0.5f}, .To = {0, 0.5f, 2.5f}};
    EXPECT_TRUE(Answer(uphill)->HasError());
    // The plane rises 0.8 over 4 in z, so y = z / 5. Both ends of uphill lie on it: 0.1 at z = 0.5
    // and 0.5 at z = 2.5.
    graph.AddTriangles(std::array<Vec3, 3>{{{-3, 0, 0}, {0, 0.8f, 4}, {3, 0, 0}}});
    const PathHandle path = Answer(uphill);
    ASSERT_TRUE(path->IsComplete());
    for (const Vec3& point : path->Points) EXPECT_NEAR(point.y, point.z / 5, 0.03f);
}

}  // namespace
}  // namespace Engine
