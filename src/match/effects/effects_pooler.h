#pragma once

#include <memory>
#include <vector>

#include "core/context/i_service.h"
#include "match/effects/effect_pool.h"

namespace Quorvil {

/// Plays short visual effects from pools. Templates of one name share the pool of the first; a null one is ignored.
class EffectsPooler : public Component, public IService {
public:
    void Initialize() override;

    void Register(const SceneObject* prefab, int initialSize);
    /// Shows the effect for `despawnTime` milliseconds of game time. A template without a pool is ignored.
    void Spawn(const SceneObject* prefab, Vec3 position, Quat rotation, int despawnTime);
    /// Throws when there is none.
    EffectPool& GetPool(const SceneObject& prefab) const;

private:
    struct Playing {
        Ref<SceneObject> Instance;
        EffectPool* Pool;
        Deadline End;
    };

    void Update() override;
    EffectPool* FindPool(const SceneObject& prefab) const;

    std::vector<std::unique_ptr<EffectPool>> _pools;
    std::vector<Playing> _playing;
};

}  // namespace Quorvil
