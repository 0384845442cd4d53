#include "autoplay/playing/gunner.h"

#include "combat/creeps/creep_unit.h"
#include "combat/superweapons/super_weapon_controller.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "engine/navigation/path_follower.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "match/drops/drop.h"
#include "match/game_manager.h"
#include "match/gun/ship_controller.h"
#include "match/rig/qv_player.h"
#include "match/spawning/creep_factory.h"

namespace Quorvil::Autoplay {
namespace {

constexpr float ShootingDistance = 3.5f;
constexpr float GettingClose = 0.6f;
/// As fast as a finger keeps up.
constexpr float SecondsBetweenShots = 0.22f;

std::vector<CreepUnit*> Enemies() {
    std::vector<CreepUnit*> enemies;
    for (CreepUnit* creep : QVProjectContext::Resolve<CreepFactory>()->AllSpawned()) {
        if (!creep->Dead && creep->Id != CreepUnit::HackingId) enemies.push_back(creep);
    }
    return enemies;
}

bool IsFlying(const CreepUnit& creep) {
    return creep.Object().HasTag(CreepTags::Flying);
}

/// Where to aim at a creep or a crate, a little ahead of one that moves.
Vec3 AimPoint(const Component& target) {
    constexpr float LeadSeconds = 0.18f;

    const Vec3 middle = target.Object().Require<BoxCollider>().WorldBounds().Center();
    const auto* creep = dynamic_cast<const CreepUnit*>(&target);
    return creep ? middle + creep->Agent->Velocity() * LeadSeconds : middle;
}

bool IsThere(const Component* target) {
    const auto* creep = dynamic_cast<const CreepUnit*>(target);
    return target && target->Object().IsActive() && !(creep && creep->Dead);
}

}  // namespace

float Gunner::LeadingProgress() const {
    float leading = 0;
    for (const CreepUnit* creep : Enemies()) {
        if (!IsFlying(*creep)) leading = std::max(leading, _map.ProgressAt(creep->Position()));
    }
    return leading;
}

CreepUnit* Gunner::MostUrgentCreep() const {
    constexpr float Loyalty = 0.1f;

    CreepUnit* best = nullptr;
    float bestUrgency = -1;
    for (CreepUnit* creep : Enemies()) {
        const bool overhead = Distance(creep->Position(), Body::Head().Position()) < ShootingDistance;
        float urgency = IsFlying(*creep) ? (overhead ? 10.0f : 0.0f) : _map.ProgressAt(creep->Position());
        if (creep == _target) urgency += Loyalty;
        if (urgency <= bestUrgency) continue;
        bestUrgency = urgency;
        best = creep;
    }
    return best;
}

Drop* Gunner::NearestCrate() const {
    auto crates = Scenes::FindAll<Drop>();
    std::erase_if(crates,
                  [&](const Drop* crate) { return std::ranges::count(_hopelessCrates, crate->Position()) > 0; });
    const auto distance = [](const Drop* crate) { return Distance(crate->Position(), Body::Head().Position()); };
    return crates.empty() ? nullptr : std::ranges::min(crates, {}, distance).Get();
}

std::optional<std::pair<Control, const SuperWeapon*>> Gunner::ReadySuperweapon() const {
    const auto& weapons = QVSceneContext::Resolve<QVPlayer>()->Object().Require<SuperWeaponController>();
    const auto isReady = [&](const SuperWeapon& weapon) {
        return !weapon.Cooldown && weapon.Cost <= _game->Money.Value();
    };
    if (_game->RocketStrikeEnabled && isReady(weapons.Strike)) return {{Control::SuperweaponA, &weapons.Strike}};
    if (_game->CorrosionBombEnabled && isReady(weapons.CorrosionBomb))
        return {{Control::SuperweaponB, &weapons.CorrosionBomb}};
    return std::nullopt;
}

bool Gunner::IsWorthAStrike(const CreepUnit& creep, float range) {
    constexpr float WorthwhileHitPoints = 450;

    float hitPoints = 0;
    for (const CreepUnit* other : Enemies()) {
        if (Distance(other->Position(), creep.Position()) < range)
            hitPoints += other->Hp.Value() + other->Shield.Value();
    }
    return !IsFlying(creep) && hitPoints > WorthwhileHitPoints;
}

Routine Gunner::Fight(bool spareMoney) {
    constexpr float AMoment = 0.2f;
    constexpr float SecondsToImpact = 1.5f;

    CreepUnit* creep = MostUrgentCreep();
    const bool pressed = creep && (IsFlying(*creep) || _map.ProgressAt(creep->Position()) > GettingClose);
    const auto superweapon = ReadySuperweapon();
    if (creep && superweapon && (pressed || spareMoney) && IsWorthAStrike(*creep, superweapon->second->Range())) {
        co_await Strike(superweapon->first, creep->Position() + creep->Agent->Velocity() * SecondsToImpact);
    } else if (Drop* crate = pressed ? nullptr : NearestCrate()) {
        co_await ShootAt(crate);
    } else if (creep) {
        co_await ShootAt(creep);
    } else {
        co_await RealSeconds(AMoment);
    }
}

Routine Gunner::Strike(Control control, Vec3 point) {
    constexpr float Stride = 0.1f;

    const auto& weapons = QVSceneContext::Resolve<QVPlayer>()->Object().Require<SuperWeaponController>();
    float charge = 0;
    while (!weapons.CheckCharge(charge)) charge += Stride;
    co_await _person.AimAt(Tool::Gun, point);
    co_await _person.HoldFor(control, charge + Stride);
}

Routine Gunner::ShootAt(Ref<Component> target) {
    constexpr float ReactionSeconds = 0.15f;
    constexpr float Patience = 1;
    constexpr int ShotsWorthACrate = 8;

    if (std::exchange(_target, target) != target) {
        _shotsAtTarget = 0;
        co_await RealSeconds(ReactionSeconds);
    }
    if (!IsThere(target)) co_return;
    if (dynamic_cast<Drop*>(target.Get()) && ++_shotsAtTarget > ShotsWorthACrate)
        _hopelessCrates.push_back(target->Position());

    const Vec3 place = AimPoint(*target);
    const bool hidden =
        Physics::Linecast(Body::Head().Position(), place, LayerMask::Of({"Ground", "Buildings"})).has_value();
    const float distance = Length(Flat(place - Body::Head().Position()));
    if (hidden || distance > ShootingDistance) co_await _person.WalkNear(place, std::max(distance * 0.6f, 0.4f));

    const ShipController& gun = *QVSceneContext::Resolve<ShipController>();
    for (const Deadline limit(Patience, TimeKind::Real); IsThere(target) && !limit.HasPassed();) {
        const bool loaded = !gun.Overheat.Value() && gun.CurrentEnergy.Value() > 2 * gun.EnergyPerShot;
        if (_person.Track(AimPoint(*target)) && loaded && _nextShot.HasPassed()) {
            _nextShot = Deadline(SecondsBetweenShots, TimeKind::Real);
            co_await _person.Tap(Control::Fire);
            break;
        }
        co_await NextFrame();
    }
}

}  // namespace Quorvil::Autoplay
