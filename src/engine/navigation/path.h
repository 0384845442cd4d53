#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace Engine {

class NavGraph;

/// Both ends are moved to the nearest open point of the graph.
struct PathRequest {
    Ref<NavGraph> Graph;
    Vec3 From{0};
    Vec3 To{0};
    bool AllowPartial = true;  ///< Otherwise a goal that cannot be reached is an error.
    bool Follow = true;        ///< Whether the follower beside the seeker takes the path, or it is only a question.
};

enum class PathState { NotCalculated, Error, Partial, Complete };

/// The answer to a request. It never changes once it is done.
struct Path {
    PathRequest Request;
    PathState State = PathState::NotCalculated;
    std::vector<Vec3> Points;  ///< On the graph, both ends included; none after an error.
    float Length = 0;
    std::string Error;
    std::uint32_t Layout = 0;  ///< The graph's layout when the path was found.

    bool IsDone() const { return State != PathState::NotCalculated; }
    bool IsComplete() const { return State == PathState::Complete; }
    bool HasError() const { return State == PathState::Error; }
    /// `co_await path->Done();` The routine must keep its handle to the path meanwhile.
    Wait Done() const {
        return Until([this] { return IsDone(); });
    }

    void Fail(std::string reason) {
        State = PathState::Error;
        Error = std::move(reason);
        Points.clear();
    }
};

using PathHandle = std::shared_ptr<const Path>;

}  // namespace Engine
