#pragma once

#include <memory>
#include <vector>

#include "core/context/i_projectiles_pool.h"
#include "core/prelude.h"

namespace Quorvil {

class BaseProjectile;

/// Keeps the shots of one kind for as long as the process runs, and moves those in flight. It grows when it runs dry.
class BaseProjectilesPool : public Tracked, public IProjectilesPool {
public:
    /// Makes `size` shots, one a frame.
    BaseProjectilesPool(const BaseProjectile& prefab, int size);

    void Tick() override;
    /// Does nothing for a shot that is not in flight.
    void Return(BaseProjectile& projectile);

    int LiveCount() const { return static_cast<int>(_spawned.size()); }
    int ParkedCount() const { return static_cast<int>(_q.size()); }

protected:
    BaseProjectile& Spawn(Vec3 position, Quat rotation);

private:
    Routine Prewarm(int size);
    void CreateNewInstance();
    void ReturnAll();

    Ref<const BaseProjectile> _prefab;
    Ref<SceneObject> _root;
    std::vector<Ref<BaseProjectile>> _instances;  ///< By id; the other lists hold ids, oldest first.
    std::vector<int> _q;                          ///< Parked.
    std::vector<int> _spawned;
    std::vector<int> _keys;  ///< What was in flight when this tick began.
};

/// The project context has one for each kind of shot.
template <class TProjectile>
class ProjectilesPool : public BaseProjectilesPool {
public:
    using BaseProjectilesPool::BaseProjectilesPool;

    static std::unique_ptr<ProjectilesPool> Create(const TProjectile& prefab, int count) {
        return std::make_unique<ProjectilesPool>(prefab, count);
    }

    /// The caller then calls `Setup` on the shot, or just sets its `Damage`.
    TProjectile& Spawn(Vec3 position, Quat rotation) {
        return static_cast<TProjectile&>(BaseProjectilesPool::Spawn(position, rotation));
    }
};

}  // namespace Quorvil
