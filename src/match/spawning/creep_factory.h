#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "combat/i_attackable.h"
#include "core/context/i_service.h"
#include "core/prelude.h"

namespace Quorvil {

class CreepPool;
class CreepUnit;

using CreepEvent = Signal<CreepUnit*>;

/// Owns every creep of the process, and knows which are in play: a creep is from its rent until its return, which
/// comes a moment after its death.
class CreepFactory : public Component, public IService {
public:
    CreepFactory();
    ~CreepFactory() override;

    void Initialize() override;

    /// The caller sets it up. Throws for a kind that has no template.
    CreepUnit& Rent(int kind);
    /// Does nothing for a creep that is not in play.
    void Return(CreepUnit& creep);
    /// Removes every creep, without reward.
    void DespawnAll();
    /// Takes every creep back without notice, as its level ends.
    void Cleanup();
    void SetMoving(bool moving);
    void CheckMiners();

    int SpawnedCount() const { return static_cast<int>(_spawned.size()); }
    /// Oldest first. Renting and returning change the list.
    const std::vector<Ref<CreepUnit>>& AllSpawned() const { return _spawned; }
    /// The creep whose root that is, alive or not; otherwise null.
    CreepUnit* FindCreep(const SceneObject& object) const;
    IAttackable* FindAttackable(const SceneObject& object) const;

    /// Every creep that was ever rented, by its root.
    std::unordered_map<const SceneObject*, Ref<CreepUnit>> Attackables;
    bool CanMine = false;
    CreepEvent Spawned;
    CreepEvent Despawned;
    Signal<> DespawnedAll;

private:
    void CreatePools(SceneObject& root);

    std::map<int, std::unique_ptr<CreepPool>> _pools;
    std::vector<Ref<CreepUnit>> _spawned;
};

}  // namespace Quorvil
