#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace Quorvil::QuickPool {

/// How an idle object is kept out of sight.
enum class DespawnMode { Deactivate, Move };

/// A pool of copies of any template, for trying things out.
class Pool {
public:
    Pool() = default;
    explicit Pool(const SceneObject& original) : prefab(&original), size(1) {}

    /// Makes copies under `root` until there are `size`.
    void Initialize(SceneObject& root);
    /// Null when none is idle and the pool may not grow.
    SceneObject* Spawn(Vec3 position, Quat rotation);
    template <class T>
    T* Spawn(Vec3 position, Quat rotation) {
        const SceneObject* object = Spawn(position, rotation);
        return object ? object->Get<T>() : nullptr;
    }
    /// Ignores what this pool has not handed out.
    void Despawn(SceneObject& target);
    void DespawnAll();
    /// Destroys the idle objects.
    void ClearAndDestroy();

    int SpawnedCount() const { return static_cast<int>(_spawned.size()); }
    int LeftCount() const { return static_cast<int>(_despawned.size()); }
    int TotalCount() const { return SpawnedCount() + LeftCount(); }
    bool Empty() const { return _despawned.empty(); }
    std::string PoolName() const { return prefab ? prefab->Name() : "None"; }

    Ref<const SceneObject> prefab;
    DespawnMode mode = DespawnMode::Deactivate;
    Vec3 despawnPos{-100};
    bool AllowGrowth = false;
    int size = 0;

private:
    void Grow();
    void Park(SceneObject& object);

    Ref<SceneObject> _root;
    std::vector<Ref<SceneObject>> _despawned;
    std::vector<Ref<SceneObject>> _spawned;
};

}  // namespace Quorvil::QuickPool
