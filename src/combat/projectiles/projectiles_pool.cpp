/*
 * Moves shots between two lists of ids, the parked `_q` and the flying `_spawned`. Spawn takes the
 * one parked longest and Return puts it at the back. Instances are not removed, so an id stays a
 * valid index into `_instances`. Tick moves the shots in flight and returns those whose time is
 * up.
 */
#include "combat/projectiles/projectiles_pool.h"

#include "combat/projectiles/base_projectile.h"
#include "engine/scene/scenes.h"

namespace Quorvil {

BaseProjectilesPool::BaseProjectilesPool(const BaseProjectile& prefab, int size)
    : _prefab(&prefab), _root(&Scenes::Create(prefab.Object().Name() + "_Pool")) {
    _root->MakePersistent();
    Routines::Run(this, Prewarm(size));
    // Shots are persistent, and would otherwise fly on through the next scene.
    Scenes::Loaded().Subscribe(this, &BaseProjectilesPool::ReturnAll);
}

Routine BaseProjectilesPool::Prewarm(int size) {
    // The wait comes before each shot, so the pool starts out empty. A Spawn in the meantime makes
    // its own shot, and the full `size` is still made on top.
    for (int made = 0; made < size; ++made) {
        co_await NextFrame();
        CreateNewInstance();
    }
}

void BaseProjectilesPool::CreateNewInstance() {
    BaseProjectile& projectile = Instantiate(*_prefab, _root.Get());
    // The id is the index the shot is about to get, so it must be taken before the shot is added.
    projectile.Id = static_cast<int>(_instances.size());
    projectile.Pool = this;
    projectile.Object().SetActive(false);
    _instances.emplace_back(&projectile);
    _q.push_back(projectile.Id);
}

BaseProjectile& BaseProjectilesPool::Spawn(Vec3 position, Quat rotation) {
    if (_q.empty()) CreateNewInstance();
    BaseProjectile& projectile = *_instances[_q.front()];
    _q.erase(_q.begin());
    _spawned.push_back(projectile.Id);

    projectile.DespawnTime = Time::Now() + projectile.Timer;
    projectile.Object().SetParent(nullptr);
    projectile.Object().SetPose(position, rotation);
    projectile.Object().SetActive(true);
    return projectile;
}

void BaseProjectilesPool::Return(BaseProjectile& projectile) {
    // A second Return of the same shot stops here; otherwise its id would be parked twice and one
    // shot handed to two callers.
    if (std::erase(_spawned, projectile.Id) == 0) return;
    projectile.Object().SetActive(false);
    projectile.Object().SetParent(_root);
    projectile.Object().SetLocalPosition(Vectors::Zero);
    _q.push_back(projectile.Id);
}

void BaseProjectilesPool::ReturnAll() {
    while (!_spawned.empty()) Return(*_instances[_spawned.front()]);
}

void BaseProjectilesPool::Tick() {
    // A moving shot can hit and return itself, which changes `_spawned`, so the loop walks a copy.
    // A shot returned earlier in this tick is inactive and is skipped.
    _keys = _spawned;
    for (const int id : _keys) {
        BaseProjectile& projectile = *_instances[id];
        if (!projectile.Object().IsActiveSelf()) continue;
        if (projectile.DespawnTime <= Time::Now()) {
            Return(projectile);
        } else {
            Guarded(&projectile, [&] { projectile.Tick(); });
        }
    }
}

}  // namespace Quorvil
