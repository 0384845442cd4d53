#pragma once

#include <functional>
#include <vector>

#include "engine/navigation/crowd.h"
#include "engine/navigation/path.h"

namespace Engine {

class NavCut;
class PathFollower;

/// Answers path requests and moves the followers, once a frame.
class NavigationWorld : public Tracked {
public:
    NavigationWorld();

    /// `follower`, `owner` and `callback` may each be nothing.
    PathHandle Request(const PathRequest& request, PathFollower* follower, const Tracked* owner,
                       std::function<void(const Path&)> callback);

    // The components enter and remove themselves, so each list is in order of age.
    std::vector<NavGraph*> Graphs;
    std::vector<NavCut*> Cuts;
    std::vector<PathFollower*> Followers;
    std::uint32_t CutChanges = 0;

private:
    struct Job {
        std::shared_ptr<Path> Answer;
        std::int64_t Frame = 0;
        Ref<PathFollower> Follower;
        std::uint32_t FollowerClearings = 0;
        Ref<const Tracked> Owner;
        std::function<void(const Path&)> Callback;
    };

    void Step();
    /// Returns how many searches that took.
    int AnswerRequests();
    void RenewPaths(int searches);
    void MoveFollowers(float seconds);
    static void Calculate(Path& path);

    std::vector<Job> _jobs;
    std::vector<Agent> _agents;  ///< One for each follower.
    Crowd _crowd;
};

}  // namespace Engine
