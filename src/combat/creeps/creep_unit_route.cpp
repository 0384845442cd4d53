#include "combat/creeps/creep_unit.h"
#include "core/routines/coroutine_runner.h"
#include "engine/navigation/nav_graph.h"
#include "engine/navigation/seeker.h"
#include "match/routes/lanes.h"

namespace Quorvil {

namespace {
constexpr float RecalculateDelay = 0.1f;  ///< Seconds of real time.
}  // namespace

void CreepUnit::Recalculate() {
    if (!Object().IsActive()) return;
    CoroutineRunner::RunIn(
        this, RecalculateDelay, [this] { BuildPath(Position()); }, true);
}

void CreepUnit::BuildPath(Vec3 from) {
    if (_targets.empty() || Dead) return;
    NavGraph* lanes = NavGraph::Find(Lanes::GraphName);
    if (!lanes) return;
    _goalChoice.Stop();
    if (_targets.size() == 1) {
        WalkTo(lanes, from, _targets.front()->Position());
    } else {
        _goalChoice = Run(ChooseGoal(lanes, from));
    }
}

/// Takes the last goal that is nearer than the first reachable one, which need not be the nearest.
Routine CreepUnit::ChooseGoal(Ref<NavGraph> lanes, Vec3 from) {
    Vec3 chosen = _targets.front()->Position();
    std::optional<float> firstLength;
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        const Vec3 goal = _targets[i]->Position();
        const PathHandle path = Seeker->StartPath({.Graph = lanes, .From = from, .To = goal, .Follow = false});
        co_await path->Done();
        if (!path->IsComplete()) {
            Log::Info("{} has no way to goal {}. {}", Object().Name(), i, path->Error);
            continue;
        }
        Log::Info("{} is {} m from goal {}", Object().Name(), path->Length, i);
        if (!firstLength || Lanes::IsShortcut(path->Length, *firstLength)) chosen = goal;
        if (!firstLength) firstLength = path->Length;
    }
    co_await NextFrame();
    WalkTo(lanes, from, chosen);
}

void CreepUnit::WalkTo(Ref<NavGraph> lanes, Vec3 from, Vec3 goal) {
    Seeker->StartPath({.Graph = lanes, .From = from, .To = goal}, this, [this] {
        if (Dead) return;
        _stopped = false;
        SetStopped(false);
    });
}

}  // namespace Quorvil
