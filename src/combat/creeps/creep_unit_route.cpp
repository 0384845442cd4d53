/*
 * Finds a creep's way along the lanes and sets it walking. With one goal BuildPath goes straight
 * to WalkTo; with several it runs ChooseGoal, which measures each way before it calls WalkTo.
 */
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
    // The position is read when the delay ends, so the search starts from where the creep then
    // stands.
    CoroutineRunner::RunIn(
        this, RecalculateDelay, [this] { BuildPath(Position()); }, true);
}

void CreepUnit::BuildPath(Vec3 from) {
    if (_targets.empty() || Dead) return;
    NavGraph* lanes = NavGraph::Find(Lanes::GraphName);
    if (!lanes) return;
    // An older choice left running could still send the creep to an outdated goal.
    _goalChoice.Stop();
    if (_targets.size() == 1) {
        WalkTo(lanes, from, _targets.front()->Position());
    } else {
        _goalChoice = Run(ChooseGoal(lanes, from));
    }
}

/// Weighs the way to every goal, one after another, and walks to the one that the route line shows.
Routine CreepUnit::ChooseGoal(Ref<NavGraph> lanes, Vec3 from) {
    std::vector<Vec3> goals;
    goals.reserve(_targets.size());
    // Copied up front, since _targets can change while the routine waits.
    for (const Ref<SceneObject>& target : _targets) goals.push_back(target->Position());
    std::vector<std::optional<float>> lengths;
    lengths.reserve(goals.size());
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const PathHandle way = Seeker->StartPath({.Graph = lanes, .From = from, .To = goals[i], .Follow = false});
        co_await way->Done();
        if (way->IsComplete()) {
            Log::Info("{} is {} m from goal {}", Object().Name(), way->Length, i);
            lengths.emplace_back(way->Length);
        } else {
            Log::Info("{} has no way to goal {}. {}", Object().Name(), i, way->Error);
            // The empty entry keeps lengths in step with goals, so the chosen index fits both.
            lengths.emplace_back();
        }
    }
    const Vec3 chosen = goals.at(Lanes::ChooseGoal(lengths));
    co_await NextFrame();
    WalkTo(lanes, from, chosen);
}

void CreepUnit::WalkTo(Ref<NavGraph> lanes, Vec3 from, Vec3 goal) {
    Seeker->StartPath({.Graph = lanes, .From = from, .To = goal}, this, [this] {
        // A path found after death must not set the corpse moving.
        if (Dead) return;
        _stopped = false;
        SetStopped(false);
    });
}

}  // namespace Quorvil
