/*
 * Stages a fight that goes on at a constant size, so that its frames can be compared. The
 * constructor finds the lanes, places pads beside the first, builds the towers and only then sends
 * creeps, each step using what the one before it left in `_ways` and `_pads`. A routine started
 * before the first creeps looks over `_walkers` at intervals and replaces whoever has died or is
 * about to arrive. A larger fight is played and cleared before the real one.
 */
#include "steady_fight.h"

#include "combat/towers/tower_base.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/events/events.h"
#include "engine/assets/assets.h"
#include "engine/navigation/ground_graph.h"
#include "engine/navigation/seeker.h"
#include "match/game_manager.h"
#include "match/pads/platform.h"
#include "match/routes/waypoint.h"
#include "match/spawning/creep_factory.h"
#include "match/spawning/spawner.h"

namespace Quorvil::Bench {
namespace {

// Serves as money, as hit points and as a deadly blow, which is twice the health that a creep is
// sent with.
constexpr int Plenty = 1'000'000;
constexpr int TowerKinds = 5;
constexpr int TowerLevels = 3;
// Metres.
constexpr float CellSize = 0.75f;
constexpr float GroundHeight = 0.1f;
constexpr float PadRoom = 0.4f;
// Must be longer than a creep walks between two rounds of `KeepGoing`, or it would reach the goal
// unseen.
constexpr float LastStretch = 1.0f;

/// All of the enemy's, but for the one that would silence the towers.
std::vector<int> CreepKinds() {
    std::vector<int> kinds;
    for (const CreepUnit* creep : QVProjectContext::Resolve<Templates<CreepUnit>>()->All) {
        if (creep->Id != CreepUnit::HackingId && creep->Object().Name() != "Jammer") kinds.push_back(creep->Id);
    }
    return kinds;
}

// The walker must have a creep. Height is left out of the distance.
bool IsNearGoal(const SteadyFight::Walker& walker) {
    return std::ranges::any_of(walker.From->Goals(), [&](const SceneObject* goal) {
        return Length(Flat(goal->Position() - walker.Creep->Position())) < LastStretch;
    });
}

}  // namespace

SteadyFight::SteadyFight(TimedGame& game, int mission, int creepCount, float warmUpSeconds) : _game(game) {
    game.Load(mission);
    game.StartFirstWave();
    _match = QVSceneContext::Resolve<GameManager>();
    // A wave whose spawners are stopped never ends.
    for (Spawner* spawner : _match->Spawners()) spawner->StopSpawn();
    _match->BreakWave();

    FindWays();
    AddPads();
    BuildTowers();
    Events::Subscribe<CreepReceivedDamage>(this, [this] { ++Hits; });
    Events::Subscribe<CreepDied>(this, [this] { ++Deaths; });
    // Runs from before the first creeps are sent, which is harmless while `_walkers` is empty.
    Routines::Run(this, KeepGoing());
    WarmPools(creepCount, warmUpSeconds);
    SpreadCreeps(creepCount);
    game.StepFor(warmUpSeconds);
}

void SteadyFight::FindWays() {
    auto& seeker = Scenes::Create("Surveyor").Add<Seeker>();
    // One way for each spawner in the same order, so that an index into one list fits the other.
    for (const Spawner* spawner : _match->Spawners()) {
        _ways.push_back(seeker.StartPath({.Graph = Scenes::Find<GroundGraph>(),
                                          .From = spawner->StartPoint->Position(),
                                          .To = spawner->Goals().front()->Position()}));
        while (!_ways.back()->IsDone()) _game.Step();
    }
}

/// A mission has fewer pads than are wanted. The others go on free ground beside the first lane.
void SteadyFight::AddPads() {
    constexpr std::size_t PointsPerTry = 7;

    _pads = Scenes::FindAll<Platform>();
    GroundGraph& lanes = *Ref(Scenes::Find<GroundGraph>());
    const auto isFree = [&](Vec3 place) {
        const auto crowds = [&](Vec3 other) { return Distance(other, place) < PadRoom; };
        // A place must keep its distance from the nearest point of the lanes as well as from every
        // pad so far.
        return !crowds(lanes.NearestPoint(place)) && std::ranges::none_of(_pads, crowds, &Platform::Position);
    };
    const std::vector<Vec3>& way = _ways.front()->Points;
    for (const float side : {CellSize, -CellSize}) {
        // Starting at a full step also ensures that `way[i - 1]` exists. One side of the lane is
        // tried to its end before the other.
        for (std::size_t i = PointsPerTry; i < way.size() && _pads.size() < TowerCount; i += PointsPerTry) {
            // The cross product with up is level and at right angles to the lane, and the sign of
            // `side` picks the side.
            const Vec3 right = glm::cross(Vectors::Up, Normalized(way[i] - way[i - 1]));
            const Vec3 place = Flat(way[i] + right * side) + Vectors::Up * GroundHeight;
            if (!isFree(place)) continue;
            // Goes into the list at once, so that later places keep clear of it too.
            _pads.emplace_back(&Instantiate(Assets::Load<Platform>("Prefabs/Level/Pad"), place, NoRotation));
        }
    }
    if (_pads.size() < TowerCount) throw std::runtime_error("there is no room for the towers");
    // Drops the surplus where the mission itself has more pads than are wanted.
    _pads.resize(TowerCount);
    _game.Step();
}

void SteadyFight::BuildTowers() {
    _match->Money.Set(Plenty);
    // Pads 0, 1 and 2 end with no, one and two upgrades, and so on in threes, while the kinds go
    // round in fives. A pairing of kind and level thus repeats only after 15 towers. Each round
    // waits until nothing is being built, so that an upgrade finds a finished tower.
    for (int level = 0; level < TowerLevels; ++level) {
        for (int i = 0; i < TowerCount; ++i) {
            if (level > i % TowerLevels) continue;
            level == 0 ? _pads[i]->BuildTower(i % TowerKinds) : _pads[i]->Upgrade();
        }
        while (std::ranges::any_of(_pads, &Platform::Building)) _game.Step();
    }
}

/// A pool grows whenever more is asked of it than ever before. So a fight twice as large comes first.
void SteadyFight::WarmPools(int creepCount, float seconds) {
    SpreadCreeps(2 * creepCount);
    _game.StepFor(seconds);
    // The list is emptied before anyone is killed, so `KeepGoing` finds no walker here to send
    // again.
    for (const Walker& walker : std::exchange(_walkers, {})) {
        if (walker.Creep) walker.Creep->ApplyDamage(Plenty, 1, false);
    }
}

void SteadyFight::SpreadCreeps(int count) {
    constexpr float ShareOfWay = 0.85f;  // None starts at the base's door.

    const std::vector<int> kinds = CreepKinds();
    SceneObject& start = Scenes::Create("Start");
    for (int i = 0; i < count; ++i) {
        // Lanes and kinds are both dealt out in turn.
        const std::size_t lane = i % _ways.size();
        Walker& walker = _walkers.emplace_back(Walker{kinds[i % kinds.size()], _match->Spawners()[lane], _ways[lane]});
        const std::vector<Vec3>& way = walker.Way->Points;
        // Multiplies before dividing, as these are whole numbers. On a way of 100 points with 64
        // creeps, the share is 85 points, so creep 32 starts at point 42 and the last one at 83.
        start.SetPosition(way[i * RoundToInt(ShareOfWay * static_cast<float>(way.size())) / count]);
        Send(walker, start);
    }
}

void SteadyFight::Send(Walker& walker, SceneObject& start) {
    CreepUnit& creep = QVProjectContext::Resolve<CreepFactory>()->Rent(walker.Kind);
    creep.MaxHp = Plenty;
    creep.Setup(start, walker.From->Goals());
    creep.Hp.Set(Plenty / 2.0f);  // Wounded, so that its bar shows and the repairers have work.
    creep.CanDrop = false;        // With nobody to shoot them, crates would pile up.
    walker.Creep = &creep;
}

Routine SteadyFight::KeepGoing() {
    constexpr int FramesPerRound = 8;

    while (true) {
        // Without this, a lost or finished match would go on being timed as if it were a fight.
        if (_match->CurrentMode.Value() != GameState::Fighting) throw std::runtime_error("the fight has ended");
        for (Walker& walker : _walkers) {
            // The handle is tested first because `IsNearGoal` reads the creep's position. It is
            // tested again below, as the blow may already have cleared it.
            if (walker.Creep && IsNearGoal(walker)) walker.Creep->ApplyDamage(Plenty, 1, false);
            // Replacements start at the beginning of the lane, unlike the first creeps, which were
            // spread along it.
            if (!walker.Creep) Send(walker, walker.From->StartPoint->Object());
        }
        co_await Frames(FramesPerRound);
    }
}

int SteadyFight::EngagedTowers() const {
    // Relies on `BuildTowers` having put a tower on every pad.
    return static_cast<int>(std::ranges::count_if(_pads, [](Platform* pad) { return pad->CurrentTower->Target(); }));
}

}  // namespace Quorvil::Bench
