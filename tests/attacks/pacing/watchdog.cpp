/*
 * Compares each frame of a mission with the one before, to find creeps that stand still, shots
 * that miss what they should hit, and waves without end. Look runs once per frame and goes through
 * shots, creeps and the wave in turn. Shots are tested against the collider centers that the creep
 * pass stored a frame ago, so the two passes depend on their order. An error is logged again in
 * each frame in which its condition holds.
 */
#include "attacks/pacing/watchdog.h"

#include "combat/projectiles/base_projectile.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "match/game_manager.h"
#include "match/spawning/creep_factory.h"

namespace Quorvil::Attacks {
namespace {

constexpr float StuckRadius = 0.3f;
constexpr float StuckSeconds = 20;
constexpr float EndlessWaveSeconds = 480;

// Projects the point onto the line and clamps to its ends. From (0, 0, 0) to (10, 0, 0), the point
// (4, 3, 0) gives 40 / 100 = 0.4, so (4, 0, 0) is nearest, at distance 3. The ends must differ, or
// this divides zero by zero; WatchShot sees to that.
float DistanceToWay(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    return Distance(point, from + way * Clamp01(glm::dot(point - from, way) / glm::dot(way, way)));
}

}  // namespace

Watchdog::Watchdog() {
    World::On(Phase::Audio).Subscribe(this, &Watchdog::Look);
    QVProjectContext::Resolve<CreepFactory>()->Spawned.Subscribe(this, [this](CreepUnit*) { ++CreepsSeen; });
}

void Watchdog::Look() {
    for (const SceneObject* root : Scenes::Roots()) {
        if (const auto* shot = root->Get<BaseProjectile>()) WatchShot(*shot);
    }
    // Must follow the shots, because it overwrites the old centers that CheckWay needs.
    WatchCreeps();
    WatchWave();
}

void Watchdog::WatchWave() {
    const GameManager& game = *Ref(QVSceneContext::Resolve<GameManager>());
    // A new wave starts the count again. The time between fights is not added, so only fighting
    // counts towards the 480 seconds.
    if (std::exchange(_wave, game.WavesPlayed) != game.WavesPlayed) _waveSeconds = 0;
    if (game.CurrentMode.Value() == GameState::Fighting) _waveSeconds += Time::Delta();
    LongestWave = std::max(LongestWave, _waveSeconds);
    if (_waveSeconds > EndlessWaveSeconds) Log::Error("wave {} does not end", _wave + 1);
}

void Watchdog::WatchCreeps() {
    std::erase_if(_walkers, [](const Walker& walker) { return !walker.Creep; });
    for (CreepUnit* creep : QVProjectContext::Resolve<CreepFactory>()->AllSpawned()) {
        const auto isIt = [&](const Walker& walker) { return walker.Creep == creep; };
        // The center is left out here, as the loop below fills it in within the same frame.
        if (!creep->Dead && std::ranges::none_of(_walkers, isIt))
            _walkers.push_back({creep, creep->Position(), Time::Now()});
    }

    for (auto& [creep, spot, since, center] : _walkers) {
        center = creep->Collider->WorldShape().Center;
        // A drone hovers while it shoots at the player.
        if (Distance(creep->Position(), spot) > StuckRadius || creep->Object().HasTag(CreepTags::Flying)) {
            // The spot moves only once the creep is more than 0.3 away from it, so small steps add
            // up and jittering in place does not pass for walking.
            spot = creep->Position();
            since = Time::Now();
        }
        LongestStandstill = std::max(LongestStandstill, Time::Now() - since);
        if (Time::Now() - since > StuckSeconds)
            Log::Error("{} is stuck at ({:.2f}, {:.2f})", creep->DebugName(), spot.x, spot.z);
    }
}

void Watchdog::WatchShot(const BaseProjectile& shot) {
    // A shot seen for the first time finds a zeroed entry, whose despawn time differs from its
    // own, and so counts as new. A reused object counts again once its despawn time changes.
    const Shot before = std::exchange(_shots[&shot], {shot.DespawnTime, shot.Position()});
    if (before.DespawnTime != shot.DespawnTime) {
        ++ShotsSeen;
    } else if (shot.Player && before.Position != shot.Position()) {
        CheckWay(shot, before.Position);
    } else if (shot.Target && shot.DespawnTime <= Time::Now() + Time::Delta()) {
        // The flight ends within the next frame, and the shot still has its target.
        Log::Error("{} never reached {}", shot.DebugName(), shot.Target->DebugName());
    }
}

/// A shot that flies on must not have crossed the ball inside a creep's collider, wherever in the frame that moved.
void Watchdog::CheckWay(const BaseProjectile& shot, Vec3 from) const {
    for (const Walker& walker : _walkers) {
        // A creep may have vanished since the last frame, as the list is cleaned only after the
        // shots.
        if (!walker.Creep || !walker.Creep->Collider->IsActiveAndEnabled()) continue;
        const Shape& box = walker.Creep->Collider->WorldShape();
        // The smallest half size gives a ball that fits into the box however it is turned: half
        // sizes of 0.5, 1 and 0.3 give 0.3.
        const float radius = std::min({box.HalfSize.x, box.HalfSize.y, box.HalfSize.z});
        const auto isCrossed = [&](Vec3 center) { return DistanceToWay(center, from, shot.Position()) < radius; };
        // The creep moves within the frame too, so crossing just its old or its new place proves
        // nothing.
        if (isCrossed(walker.Center) && isCrossed(box.Center))
            Log::Error("{} passed through {}", shot.DebugName(), walker.Creep->DebugName());
    }
}

}  // namespace Quorvil::Attacks
