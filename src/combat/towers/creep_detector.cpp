/*
 * Keeps a list of the creeps around a tower and picks the one to shoot at. Trigger entries and
 * exits edit the list as they happen; at each scan the dead are dropped, the rest are measured and
 * ranked, and the best one that the tower can turn to and see may replace the target. Create makes
 * the object and its spheres, and Setup must follow before the first trigger or scan, since both
 * use what it resolves. Towers read the result from the current target, CanShoot and the two
 * signals.
 */
#include "combat/towers/creep_detector.h"

#include <algorithm>

#include "combat/creeps/creep_unit.h"
#include "combat/towers/tower_base.h"
#include "core/context/qv_project_context.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "match/spawning/creep_factory.h"

namespace Quorvil {
namespace {

constexpr int StepsPerScan = 15;
/// Metres by which a better creep's distance must differ from the target's for the tower to change over.
constexpr float DistanceTolerance = 0.5f;
/// Metres above a creep's model that the tower must be able to see.
constexpr float SightHeight = 0.25f;
// Serials start at 1, because the counter is raised before it is used, so 0 is free to mean no
// target.
constexpr int NoSerial = 0;

/// On this one map the second-level cannon fires over buildings.
bool IsSightFree(const TowerBase& tower) {
    return Scenes::ActiveName() == "level_9" && tower.Id == 0 && tower.UpgradeId == 1;
}

}  // namespace

bool CreepTarget::IsPresent() const {
    return Creep && Creep->LifeNumber() == LifeNumber && Creep->Object().IsActive();
}

bool CreepTarget::IsDead() const {
    return !IsPresent() || Creep->Dead;
}

CreepDetector& CreepDetector::Create(Vec3 position, float maxRange, float minRange, SceneObject& root) {
    SceneObject& object = Scenes::Create("CreepDetector", &root);
    object.SetPosition(position);
    object.SetLayer(Layer::Named("Ignore Raycast"));
    // With a maxRange of 10 the centres lie at 0, -5 and 5, so the spheres together reach 15 up
    // and down but still 10 sideways.
    for (const float lift : {0.0f, -0.5f, 0.5f}) {
        auto& sphere = object.Add<SphereCollider>();
        sphere.SetTrigger(true);
        sphere.SetRadius(maxRange);
        sphere.SetCenter(Vectors::Up * (lift * maxRange));
    }
    auto& detector = object.Add<CreepDetector>();
    detector._minRange = minRange;
    return detector;
}

CreepDetector& CreepDetector::SetPriority(TargetPriority priority) {
    _priority = priority;
    return *this;
}

CreepDetector& CreepDetector::Setup() {
    _tower = Object().GetInParents<TowerBase>();
    _creepFactory = QVProjectContext::Resolve<CreepFactory>();
    _buildingsMask = LayerMask::Of({"Buildings"});
    _sightFree = IsSightFree(*_tower);
    return *this;
}

const CreepTarget* CreepDetector::CurrentTarget() const {
    return _current && _current->IsPresent() ? &*_current : nullptr;
}

void CreepDetector::MarkTargetShot() {
    if (!_current) return;
    // The target is a copy, so its entry needs the mark as well: Choose refreshes the copy from
    // the list and would otherwise wipe it.
    _current->WasShoot = true;
    const auto entry = std::ranges::find(_creeps, _current->Serial, &CreepTarget::Serial);
    if (entry != _creeps.end()) entry->WasShoot = true;
}

CreepUnit* CreepDetector::TrackableCreep(const SceneObject& object) const {
    if (object.HasTag(CreepTags::Buggy) || (!AttackDrones && object.HasTag(CreepTags::Flying))) return nullptr;
    return _creepFactory->FindCreep(object);
}

void CreepDetector::OnTriggerEnter(Collider& other) {
    if (CreepUnit* creep = TrackableCreep(other.Object())) {
        _creeps.push_back({.Creep = creep, .LifeNumber = creep->LifeNumber(), .Serial = ++_lastSerial});
    }
}

void CreepDetector::OnTriggerExit(Collider& other) {
    const CreepUnit* creep = TrackableCreep(other.Object());
    if (!creep) return;
    if (_current && _current->Creep == creep) {
        // Reset before the signal, so that a listener asking for the target already gets null. The
        // next scan then starts from no target and does not announce this loss again.
        _current.reset();
        TargetLost.Emit();
    }
    std::erase_if(_creeps, [&](const CreepTarget& entry) { return entry.Creep == creep; });
}

void CreepDetector::ForceRescan() {
    // A full counter passes the test at once, and PhysicsUpdate sets it back to 0, so the next
    // regular scan is 15 steps away.
    _counter = StepsPerScan;
    PhysicsUpdate();
}

void CreepDetector::PhysicsUpdate() {
    if (++_counter < StepsPerScan) return;
    _counter = 0;
    // Only a scan reads the list, so the dead need not be looked for in the steps between.
    std::erase_if(_creeps, [](const CreepTarget& entry) { return entry.IsDead(); });
    Scan();
}

void CreepDetector::Scan() {
    const int oldSerial = _current ? _current->Serial : NoSerial;
    const bool holding = _current && HoldTarget;
    if (_current && _current->IsDead()) _current.reset();
    // With creeps listed but no candidate among them the scan ends here: a living target stays, no
    // signal goes out, and CanClearShotCreeps remains set. An empty list goes on, so that the loss
    // of the last target is announced.
    if (!_creeps.empty() && !holding && !Choose()) return;

    if (!_tower->IsCurrentTargetAngleValid()) _current.reset();
    if (_current) CanShoot = true;
    RaiseEvents(oldSerial);
    CanClearShotCreeps = false;
}

bool CreepDetector::Choose() {
    MeasureAndOrder();
    ClearMarksIfDue();
    // Brings newly cleared marks into the copy. A target whose entry was just dropped for being
    // too near keeps the copy it has.
    if (_current) {
        const auto entry = std::ranges::find(_creeps, _current->Serial, &CreepTarget::Serial);
        if (entry != _creeps.end()) _current = *entry;
    }

    const CreepTarget* pick = Pick();
    if (!pick) return false;
    const bool spreads = _tower->IgnoreFocusedTargets;
    // Distances are compared whatever the priority: with the target at 6 metres, a pick at 6.3
    // leaves it and one at 5.4 replaces it.
    if (!_current || std::abs(_current->Distance - pick->Distance) > DistanceTolerance ||
        (spreads && _current->WasShoot)) {
        _current = *pick;
    }
    // Pick offers a shot creep to a spreading tower only when each candidate has been shot, so the
    // tower goes without a target until the marks are cleared.
    if (spreads && _current->WasShoot && pick->WasShoot) _current.reset();
    return true;
}

void CreepDetector::MeasureAndOrder() {
    int place = 0;
    for (CreepTarget& entry : _creeps) {
        entry.Distance = Distance(Position(), entry.Creep->Position());
        entry.Rank = RankOf(entry);
        entry.Place = place++;
        // Done before the erase below, which may drop the target's entry, because Choose needs
        // both distances from the same scan.
        if (_current && _current->Serial == entry.Serial) _current->Distance = entry.Distance;
    }
    std::erase_if(_creeps, [&](const CreepTarget& entry) { return entry.Distance <= _minRange; });
    // A stable sort would allocate.
    std::ranges::sort(_creeps, {}, [](const CreepTarget& entry) { return std::pair(entry.Rank, entry.Place); });
}

// The lowest rank wins, so two of the priorities negate their figure: for Furthest, creeps at 4
// and 9 metres rank -4 and -9, and the one at 9 comes first.
float CreepDetector::RankOf(const CreepTarget& entry) const {
    const float toughness = entry.Creep->Hp.Value() + entry.Creep->Shield.Value();
    switch (_priority) {
        case TargetPriority::Nearest: return entry.Distance;
        case TargetPriority::Furthest: return -entry.Distance;
        case TargetPriority::Toughest: return -toughness;
        case TargetPriority::Weakest: return toughness;
    }
    return 0;
}

void CreepDetector::ClearMarksIfDue() {
    const bool roundOver = CanClearShotCreeps && std::ranges::all_of(_creeps, &CreepTarget::WasShoot);
    // A lone entry is freed whatever CanClearShotCreeps says; otherwise a spreading tower would
    // have nothing to shoot while only that creep is near.
    if (!roundOver && _creeps.size() != 1) return;
    for (CreepTarget& entry : _creeps) entry.WasShoot = false;
}

const CreepTarget* CreepDetector::Pick() const {
    const CreepTarget* last = nullptr;
    // Ground creeps are tried before flying ones, each in order of rank. If all candidates have
    // been shot, the last one found is returned and not null, which tells Choose that there are
    // some.
    for (const bool flying : {false, true}) {
        for (const CreepTarget& entry : _creeps) {
            if (entry.Creep->Object().HasTag(CreepTags::Flying) != flying || !IsCandidate(*entry.Creep)) continue;
            if (!_tower->IgnoreFocusedTargets || !entry.WasShoot) return &entry;
            last = &entry;
        }
    }
    return last;
}

bool CreepDetector::IsCandidate(const CreepUnit& creep) const {
    if (!_tower->IsAngleValidFor(*creep.Model)) return false;
    const Vec3 eye = _tower->HorizontalPivots.front()->Position();
    return _sightFree || !Physics::Linecast(eye, creep.Model->Position() + Vectors::Up * SightHeight, _buildingsMask);
}

void CreepDetector::RaiseEvents(int oldSerial) {
    // Serials are compared, not creeps, so a move to another entry of the same creep counts as a
    // new target. A loss raises both signals, TargetLost first.
    if ((_current ? _current->Serial : NoSerial) == oldSerial) return;
    if (!_current) TargetLost.Emit();
    TargetAcquired.Emit(CurrentTarget());
}

}  // namespace Quorvil
