/*
 * Queues path requests and, in each followers phase, answers them, renews paths that followers
 * have come to doubt, and then moves the followers. Answers and renewals share one budget of
 * searches, with requests served first. The caller's handle and the queued job share one `Path`,
 * which is filled in place when its turn comes.
 */
#include "engine/navigation/navigation_world.h"

#include "engine/navigation/nav_graph.h"
#include "engine/navigation/path_follower.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// When a gate closes, every creep asks at once. A count and not a time, so that runs repeat exactly.
constexpr int SearchesPerFrame = 8;

}  // namespace

NavigationWorld::NavigationWorld() {
    World::On(Phase::Followers).Subscribe(this, &NavigationWorld::Step);
}

PathHandle NavigationWorld::Request(const PathRequest& request, PathFollower* follower, const Tracked* owner,
                                    std::function<void(const Path&)> callback) {
    auto path = std::make_shared<Path>(Path{.Request = request});
    _jobs.push_back({path, Time::Frame(), follower, follower ? follower->_clearings : 0, owner, std::move(callback)});
    return path;
}

void NavigationWorld::Step() {
    RenewPaths(SearchesPerFrame - AnswerRequests());
    if (Time::Delta() > 0) MoveFollowers(Time::Delta());
}

int NavigationWorld::AnswerRequests() {
    int answered = 0;
    // Jobs are in order of age, so the first one made in this frame ends the loop.
    for (; answered < SearchesPerFrame && !_jobs.empty() && _jobs.front().Frame < Time::Frame(); ++answered) {
        // Taken off the list before the callback runs, because that may make a request and so
        // change `_jobs`.
        const Job job = std::move(_jobs.front());
        _jobs.erase(_jobs.begin());
        Calculate(*job.Answer);
        // A `ClearPath` since the request has raised the count; the follower then ignores the
        // answer, but the callback still gets it.
        if (job.Follower && job.Follower->_clearings == job.FollowerClearings) job.Follower->Adopt(job.Answer);
        if (job.Owner) Guarded(job.Owner, [&] { job.Callback(*job.Answer); });
    }
    return answered;
}

void NavigationWorld::RenewPaths(int searches) {
    for (PathFollower* follower : Followers) {
        if (!follower->WantsNewPath()) continue;
        // After 3 answers 5 searches are left, and the sixth follower that wants one ends the
        // loop.
        if (searches-- == 0) return;
        const PathRequest& old = follower->_path->Request;
        auto path = std::make_shared<Path>(Path{.Request = {old.Graph, follower->Position(), old.To}});
        Calculate(*path);
        follower->Adopt(std::move(path));
    }
}

void NavigationWorld::MoveFollowers(float seconds) {
    // All followers are recorded before the first one moves, so that they steer by positions from
    // the same moment.
    _agents.clear();
    _crowd.Clear();
    for (const PathFollower* follower : Followers) {
        _agents.push_back(follower->AsAgent(static_cast<int>(_agents.size())));
        if (follower->_avoids) _crowd.Add(_agents.back());
    }
    for (size_t i = 0; i < Followers.size(); ++i) Followers[i]->Move(_agents[i], _crowd, seconds);
}

void NavigationWorld::Calculate(Path& path) {
    NavGraph* graph = path.Request.Graph;
    if (!graph) return path.Fail("There is no graph to search");
    graph->Search(path);
    if (path.State == PathState::Partial && !path.Request.AllowPartial) path.Fail("No open way leads to the goal");
    path.Layout = graph->Layout();
    for (size_t i = 1; i < path.Points.size(); ++i) path.Length += Distance(path.Points[i - 1], path.Points[i]);
}

}  // namespace Engine
