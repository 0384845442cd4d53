#pragma once

#include <optional>
#include <vector>

#include "combat/towers/target_priority.h"
#include "core/prelude.h"

namespace Quorvil {

class CreepFactory;
class CreepUnit;
class TowerBase;

/// A detector's entry for a creep, which has one for each of the spheres that it entered.
struct CreepTarget {
    /// False once the creep has left the field, also if it has come back in another life. A wreck is still there.
    bool IsPresent() const;
    bool IsDead() const;

    Ref<CreepUnit> Creep;
    unsigned LifeNumber = 0;
    int Serial = 0;         ///< Tells the entries of one creep apart.
    float Distance = 0;     ///< From the detector, at the last full scan.
    bool WasShoot = false;  ///< By a tower that spreads its fire.
    float Rank = 0;         ///< The lowest is preferred,
    int Place = 0;          ///< and of equals the one that was earlier in the list.
};

/// Tracks the creeps in three stacked trigger spheres around a tower, and chooses its target every 15 physics steps.
class CreepDetector : public Component {
public:
    static CreepDetector& Create(Vec3 position, float maxRange, float minRange, SceneObject& root);

    CreepDetector& SetPriority(TargetPriority priority);
    CreepDetector& Setup();
    void ForceRescan();

    const std::vector<CreepTarget>& Creeps() const { return _creeps; }
    /// A target that was killed stays until the next scan; one that has left the field reads as none at once.
    const CreepTarget* CurrentTarget() const;
    /// Sets `WasShoot` on the current target.
    void MarkTargetShot();

    Signal<const CreepTarget*> TargetAcquired;  ///< With null after a loss.
    Signal<> TargetLost;

    bool CanClearShotCreeps = false;  ///< Lets the next scan start another round, if every entry has been shot.
    bool CanShoot = false;            ///< Some target has been confirmed.
    bool HoldTarget = false;          ///< Keeps a valid target even when a better one comes.
    bool AttackDrones = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void PhysicsUpdate() override;

    CreepUnit* TrackableCreep(const SceneObject& object) const;
    void Scan();
    /// False when there is no candidate.
    bool Choose();
    void MeasureAndOrder();
    float RankOf(const CreepTarget& entry) const;
    void ClearMarksIfDue();
    const CreepTarget* Pick() const;
    bool IsCandidate(const CreepUnit& creep) const;
    void RaiseEvents(int oldSerial);

    Ref<TowerBase> _tower;
    Ref<CreepFactory> _creepFactory;
    LayerMask _buildingsMask;
    bool _sightFree = false;
    float _minRange = 0;
    TargetPriority _priority = TargetPriority::Nearest;

    std::vector<CreepTarget> _creeps;     ///< In the order of the last scan.
    std::optional<CreepTarget> _current;  ///< A copy, since a target may outlast its entry.
    int _lastSerial = 0;
    int _counter = 0;  ///< Physics steps since the last scan.
};

}  // namespace Quorvil
