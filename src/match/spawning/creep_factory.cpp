/*
 * Keeps one pool for each kind of creep and a list of those in play. Initialize builds the pools
 * and must run before the first Rent; Rent and Return then move creeps between pool and list, emit
 * the signals and refresh CanMine. A creep's Id selects its pool on the way out and again on the
 * way back, so it must not change in between.
 */
#include "match/spawning/creep_factory.h"

#include "core/context/qv_project_context.h"
#include "core/routines/coroutine_runner.h"
#include "match/effects/effects_pooler.h"
#include "match/spawning/creep_pool.h"

namespace Quorvil {

namespace {
constexpr int CreepsPerPool = 30;
constexpr float PreloadDelay = 0.2f;  ///< Seconds of real time after the boot.
const Vec3 ParkingPlace{0, -50, 0};
}  // namespace

// Defined here, where CreepPool is complete, because destroying the map of unique pointers needs
// the full type.
CreepFactory::CreepFactory() = default;
CreepFactory::~CreepFactory() = default;

void CreepFactory::Initialize() {
    Object().MakePersistent();
    SceneObject& root = Scenes::Create("Units");
    root.MakePersistent();
    CreatePools(root);
}

void CreepFactory::CreatePools(SceneObject& root) {
    auto* pooler = QVProjectContext::Resolve<EffectsPooler>();
    for (const Ref<CreepUnit>& prefab : QVProjectContext::Resolve<Templates<CreepUnit>>()->All) {
        // A second template with the same Id would replace the first one's pool.
        if (_pools.contains(prefab->Id)) throw std::runtime_error(fmt::format("two creeps have the Id {}", prefab->Id));
        SceneObject& parking = Scenes::Create(prefab->Object().Name(), &root);
        parking.SetPosition(ParkingPlace);
        _pools[prefab->Id] = std::make_unique<CreepPool>(*prefab, parking, *this, pooler);
    }
    const auto preload = [this] {
        for (const auto& [id, pool] : _pools) pool->Preload(CreepsPerPool);
    };
    CoroutineRunner::RunIn(this, PreloadDelay, preload, true);
}

CreepUnit& CreepFactory::Rent(int kind) {
    const auto pool = _pools.find(kind);
    if (pool == _pools.end()) throw std::out_of_range(fmt::format("no creep has the Id {}", kind));
    CreepUnit& creep = pool->second->Rent();
    // Registered and listed before Spawned is emitted, so listeners can already find the creep.
    // Return leaves this entry in place.
    Attackables[&creep.Object()] = &creep;
    _spawned.emplace_back(&creep);
    Spawned.Emit(&creep);
    CheckMiners();
    return creep;
}

void CreepFactory::Return(CreepUnit& creep) {
    // Erasing comes first and doubles as the test, so a second return can't put the creep into its
    // pool twice.
    if (std::erase(_spawned, &creep) == 0) return;
    _pools.at(creep.Id)->Return(creep);
    Despawned.Emit(&creep);
    CheckMiners();
}

void CreepFactory::DespawnAll() {
    // Walks a copy, since a creep's death can lead to Return, which erases from the list.
    for (CreepUnit* creep : std::vector(_spawned)) {
        if (creep) creep->Die(true, false);
    }
    _spawned.clear();
    DespawnedAll.Emit();
}

void CreepFactory::Cleanup() {
    // The list is emptied before the loop, so a Return made meanwhile does nothing.
    for (CreepUnit* creep : std::exchange(_spawned, {})) {
        if (creep) _pools.at(creep->Id)->Return(*creep);
    }
    CheckMiners();
}

void CreepFactory::SetMoving(bool moving) {
    for (const Ref<CreepUnit>& creep : _spawned) creep->SetStopped(!moving);
}

void CreepFactory::CheckMiners() {
    // One creep that doesn't stop harvesters is enough to allow mining; with no creeps in play it
    // is false.
    CanMine = std::ranges::any_of(_spawned, [](const CreepUnit* creep) { return creep && !creep->StopHarvesters(); });
}

CreepUnit* CreepFactory::FindCreep(const SceneObject& object) const {
    const auto found = Attackables.find(&object);
    return found == Attackables.end() ? nullptr : found->second.Get();
}

IAttackable* CreepFactory::FindAttackable(const SceneObject& object) const {
    return FindCreep(object);
}

}  // namespace Quorvil
