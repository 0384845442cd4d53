/*
 * Lends out pooled effect instances and takes them back when their time is up. Initialize fills
 * the pools from the creep and railgun templates and must run first, since Spawn looks pools up
 * but does not create them. Each Spawn adds an entry to the playing list, and Update returns the
 * instance once the entry's deadline has passed.
 */
#include "match/effects/effects_pooler.h"

#include "combat/creeps/creep_unit.h"
#include "combat/towers/railgun_tower.h"
#include "engine/assets/assets.h"

namespace Quorvil {

namespace {
constexpr int DeathEffects = 20;
constexpr int RailgunHitEffects = 10;
constexpr float MillisecondsPerSecond = 1000;
}  // namespace

void EffectsPooler::Initialize() {
    Object().MakePersistent();
    for (const auto& creep : Assets::LoadAll<CreepUnit>("Prefabs/Creeps")) Register(creep->DestroyEffect, DeathEffects);
    for (const auto& tower : Assets::LoadAll<RailgunTower>("Prefabs/Towers"))
        Register(tower->HitEffect, RailgunHitEffects);
}

void EffectsPooler::Register(const SceneObject* prefab, int initialSize) {
    // Creeps that share an effect register it repeatedly; the first call creates the pool and
    // settles its initial size.
    if (!prefab || FindPool(*prefab)) return;
    _pools.emplace_back(std::make_unique<EffectPool>(*prefab, Object()))->Preload(initialSize);
}

void EffectsPooler::Spawn(const SceneObject* prefab, Vec3 position, Quat rotation, int despawnTime) {
    EffectPool* pool = prefab ? FindPool(*prefab) : nullptr;
    if (!pool) return;
    SceneObject& instance = pool->Rent();
    instance.SetPose(position, rotation);
    instance.SetActive(true);
    // A value of 1500 gives 1.5 seconds. The deadline uses scaled time, so effects do not expire
    // while a pause holds the time scale at 0.
    const float seconds = static_cast<float>(despawnTime) / MillisecondsPerSecond;
    _playing.push_back({&instance, pool, Deadline(seconds, TimeKind::Scaled)});
}

void EffectsPooler::Update() {
    std::erase_if(_playing, [](const Playing& effect) {
        if (!effect.End.HasPassed()) return false;
        // An instance that no longer exists cannot be returned, but its entry is dropped all the
        // same.
        if (effect.Instance) effect.Pool->Return(*effect.Instance);
        return true;
    });
}

EffectPool& EffectsPooler::GetPool(const SceneObject& prefab) const {
    EffectPool* pool = FindPool(prefab);
    if (!pool) throw std::out_of_range("there is no pool of " + prefab.Name());
    return *pool;
}

/// Names are compared only for a template that is not a pool's own.
EffectPool* EffectsPooler::FindPool(const SceneObject& prefab) const {
    auto found = std::ranges::find(_pools, &prefab, &EffectPool::Prefab);
    if (found == _pools.end()) found = std::ranges::find(_pools, prefab.Name(), &EffectPool::Name);
    return found == _pools.end() ? nullptr : found->get();
}

}  // namespace Quorvil
