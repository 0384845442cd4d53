/*
 * Handles a player's shooting, one decision at a time. Fight looks at the enemies, the crates and
 * the superweapons, picks a single action and sees it through, so that the next call decides
 * afresh. Urgency on the ground is progress along the route as the map measures it, while flyers
 * count only when they are close to the head. The current target, the shots spent on it and the
 * time of the next shot carry over between calls. The tallies in _tools go by cooldowns and spent
 * energy, not by keys pressed.
 */
#include "autoplay/playing/gunner.h"

#include <ranges>

#include "autoplay/playing/wave_log.h"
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
constexpr float LastMoment = 0.8f;

// Collected afresh on each call, without the dead and without creeps of HackingId. The pointers
// are plain, so the routines that wait hold their target in a Ref and ask IsThere again.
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
    // A creep moving at 2 a second is aimed at 0.36 ahead of its middle.
    return creep ? middle + creep->Agent->Velocity() * LeadSeconds : middle;
}

bool IsThere(const Component* target) {
    const auto* creep = dynamic_cast<const CreepUnit*>(target);
    // Null is allowed: the cast then gives null and the first test answers false. A crate has no
    // Dead flag and counts for as long as it is active.
    return target && target->Object().IsActive() && !(creep && creep->Dead);
}

bool IsOverhead(const CreepUnit* creep) {
    return IsFlying(*creep) && Distance(creep->Position(), Body::Head().Position()) < ShootingDistance;
}

float HitPointsLeft(const CreepUnit& creep) {
    // A shield below zero must not eat into the hit points: 50 with a shield of -5 is still 50.
    return creep.Hp.Value() + std::max(creep.Shield.Value(), 0.0f);
}

const ShipController& Gun() {
    return *QVSceneContext::Resolve<ShipController>();
}

const SuperWeaponController& Superweapons() {
    return QVSceneContext::Resolve<QVPlayer>()->Object().Require<SuperWeaponController>();
}

}  // namespace

float Gunner::LeadingProgress() const {
    float leading = 0;
    for (const CreepUnit* creep : Enemies()) {
        if (!IsFlying(*creep)) leading = std::max(leading, _map.ProgressAt(creep->Position()));
    }
    return leading;
}

bool Gunner::IsUnderFire() const {
    // An overheated gun cannot answer the flyers, so they do not count as a reason to put other
    // work off.
    return !Gun().Overheat.Value() && std::ranges::any_of(Enemies(), IsOverhead);
}

CreepUnit* Gunner::MostUrgentCreep() const {
    constexpr float Loyalty = 0.1f;
    constexpr float BeforeAllElse = 10;

    CreepUnit* best = nullptr;
    // Starting at the habit's threshold leaves out creeps that have not come far enough, and null
    // means that there is nothing to shoot at yet.
    float bestUrgency = _habits.HoldsFireUntil;
    for (CreepUnit* creep : Enemies()) {
        // Flyers overhead are fought even by a player who does not shoot otherwise.
        if (IsFlying(*creep) ? !IsOverhead(creep) : !_habits.Shoots) continue;
        float urgency = IsFlying(*creep) ? BeforeAllElse : _map.ProgressAt(creep->Position());
        // Keeps the aim from swinging between creeps that are level: a target at 0.50 is dropped
        // only when another has reached about 0.60.
        if (creep == _target) urgency += Loyalty;
        if (urgency < bestUrgency) continue;
        bestUrgency = urgency;
        best = creep;
    }
    return best;
}

Drop* Gunner::NearestCrate() const {
    if (!_habits.Shoots) return nullptr;
    auto crates = Scenes::FindAll<Drop>();
    // Given-up crates are remembered by their exact position, so one that has moved since is tried
    // again.
    std::erase_if(crates,
                  [&](const Drop* crate) { return std::ranges::count(_hopelessCrates, crate->Position()) > 0; });
    const auto distance = [](const Drop* crate) { return Distance(crate->Position(), Body::Head().Position()); };
    // The minimum of an empty range is undefined, so that case is answered first.
    return crates.empty() ? nullptr : std::ranges::min(crates, {}, distance).Get();
}

std::optional<Gunner::StrikePlan> Gunner::PlanStrike(float leastYield) const {
    constexpr float SecondsToImpact = 2.5f;
    constexpr float SafelyInside = 0.9f;
    // What a player learns to expect of either weapon.
    constexpr float DamageToEach = 100;
    constexpr float GrowthEachWave = 0.4f;

    const SuperWeaponController& weapons = Superweapons();
    const auto isReady = [&](const SuperWeapon& weapon) {
        return !weapon.Cooldown && weapon.Cost <= _game->Money.Value();
    };
    const bool rocket = _game->RocketStrikeEnabled && isReady(weapons.Strike);
    if (!rocket && !(_game->CorrosionBombEnabled && isReady(weapons.CorrosionBomb))) return std::nullopt;
    // The rocket wins when both are ready. The cast gives the two branches a common type, so the
    // reference binds to the weapon itself.
    const SuperWeapon& weapon = rocket ? static_cast<const SuperWeapon&>(weapons.Strike) : weapons.CorrosionBomb;

    // The expected damage is scaled with the wave by the creeps' own hit point formula.
    const float damage = CreepUnit::GetCreepHp(DamageToEach, GrowthEachWave, _game->CurrentWave.Value());
    std::vector<std::pair<Vec3, float>> victims;
    for (const CreepUnit* creep : Enemies()) {
        if (IsFlying(*creep)) continue;
        // A strike lands late, so each creep is placed where its present speed will have brought
        // it along the route: at 0.8 a second, 2 further on. Its worth is capped at the damage, so
        // one giant does not pass for a crowd.
        victims.emplace_back(_map.Ahead(creep->Position(), Length(creep->Agent->Velocity()) * SecondsToImpact),
                             std::min(HitPointsLeft(*creep), damage));
    }

    std::optional<StrikePlan> best;
    // With a cost of 50 and a least yield of 4, a strike has to promise more than 200 hit points.
    float bestHarm = leastYield * static_cast<float>(weapon.Cost);
    // Only the expected places of creeps are tried as centres, which always catches at least that
    // creep.
    for (const Vec3 point : victims | std::views::keys) {
        float harm = 0;
        for (const auto& [place, hitPoints] : victims) {
            if (Distance(place, point) < SafelyInside * weapon.Range()) harm += hitPoints;
        }
        if (harm <= bestHarm) continue;
        bestHarm = harm;
        best = {rocket ? Control::SuperweaponA : Control::SuperweaponB, point};
    }
    return best;
}

bool Gunner::IsWorthACharge(const CreepUnit& creep) const {
    constexpr float BlastRadius = 0.6f;
    constexpr int Crowd = 3;

    if (!_habits.UsesHeavyWeapons || !Gun().IsAlternativeEnabled() || IsFlying(creep)) return false;
    const auto isCaught = [&](const CreepUnit* other) {
        return Distance(other->Position(), creep.Position()) < BlastRadius;
    };
    // The creep itself is among those counted, so two neighbours are enough. Past 0.8 of the route
    // the slow charge is passed over for plain shots.
    return _map.ProgressAt(creep.Position()) < LastMoment && std::ranges::count_if(Enemies(), isCaught) >= Crowd;
}

Routine Gunner::Fight(bool spareMoney) {
    constexpr float AMoment = 0.2f;
    // Hit points for a coin. In a tower, a coin destroys two or three in every wave.
    constexpr float YieldInNeed = 4;
    constexpr float YieldAtLeisure = 14;

    CreepUnit* creep = MostUrgentCreep();
    const float leading = LeadingProgress();
    const bool pressed = leading > GettingClose || IsUnderFire();
    // In a Farm mission money is the goal, so none goes on strikes until a creep is 0.8 of the way
    // along.
    const bool hoarding = _game->Mode == GameMode::Farm && leading < LastMoment;
    const bool mayStrike = _habits.UsesHeavyWeapons && !hoarding && !IsUnderFire();
    // Spare money or a creep past 0.6 lowers the bar from 14 hit points a coin to 4.
    const float leastYield = spareMoney || leading > GettingClose ? YieldInNeed : YieldAtLeisure;

    if (const auto plan = mayStrike ? PlanStrike(leastYield) : std::nullopt) {
        co_await Strike(plan->Button, plan->Point);
    } else if (Drop* crate = pressed ? nullptr : NearestCrate()) {
        co_await ShootAt(crate);
    } else if (creep && IsWorthACharge(*creep)) {
        co_await ChargeAt(creep);
    } else if (creep) {
        co_await ShootAt(creep);
    } else {
        co_await RealSeconds(AMoment);
    }
}

Routine Gunner::Strike(Control control, Vec3 point) {
    constexpr float Stride = 0.1f;

    float charge = 0;
    while (!Superweapons().CheckCharge(charge)) charge += Stride;
    co_await _person.AimAt(Tool::Gun, point);
    // The loop found the shortest charge, in steps of 0.1, that the weapon accepts. One step more
    // gives some slack: 1.5 becomes 1.6 seconds.
    co_await _person.HoldFor(control, charge + Stride);
    // PlanStrike only picks a weapon that is not cooling down, so a cooldown now means that this
    // hold set it off.
    if (control == Control::SuperweaponA) _tools.Strikes += Superweapons().Strike.Cooldown;
    if (control == Control::SuperweaponB) _tools.Bombs += Superweapons().CorrosionBomb.Cooldown;
}

Routine Gunner::Approach(Ref<Component> target) {
    constexpr float ReactionSeconds = 0.15f;

    // A new target costs a moment to react and starts its count of shots at zero.
    if (std::exchange(_target, target) != target) {
        _shotsAtTarget = 0;
        co_await RealSeconds(ReactionSeconds);
    }
    if (!IsThere(target)) co_return;

    const Vec3 place = AimPoint(*target);
    const bool hidden =
        Physics::Linecast(Body::Head().Position(), place, LayerMask::Of({"Ground", "Buildings"})).has_value();
    const float distance = Length(Flat(place - Body::Head().Position()));
    // Covers part of the way and leaves the rest to later calls: from 5 away to 3, but never
    // aiming nearer than 0.4.
    if (hidden || distance > ShootingDistance) co_await _person.WalkNear(place, std::max(distance * 0.6f, 0.4f));
}

Routine Gunner::ShootAt(Ref<Component> target) {
    constexpr float Patience = 1;
    constexpr int ShotsWorthACrate = 8;

    co_await Approach(target);
    // Counts calls for crates only, since the cast stands before the increment. The ninth for one
    // crate gives it up, though this call still shoots at it.
    if (IsThere(target) && dynamic_cast<Drop*>(target.Get()) && ++_shotsAtTarget > ShotsWorthACrate)
        _hopelessCrates.push_back(target->Position());

    for (const Deadline limit(Patience, TimeKind::Real); IsThere(target) && !limit.HasPassed();) {
        const bool loaded = !Gun().Overheat.Value() && Gun().CurrentEnergy.Value() > 2 * Gun().EnergyPerShot;
        // Track stands first so that the hand follows the target even while the gun is not ready.
        if (_person.Track(AimPoint(*target)) && loaded && _nextShot.HasPassed()) {
            _nextShot = Deadline(_habits.SecondsBetweenShots, TimeKind::Real);
            const float before = Gun().CurrentEnergy.Value();
            co_await _person.Tap(Control::Fire);
            // Energy that has dropped shows that the press really fired.
            _tools.Shots += Gun().CurrentEnergy.Value() < before;
            break;
        }
        co_await NextFrame();
    }
}

Routine Gunner::ChargeAt(Ref<CreepUnit> target) {
    constexpr float EnergyToStart = 45;
    constexpr float MoreThanAShot = 20;
    constexpr float Patience = 2;

    co_await Approach(target);
    const float before = Gun().CurrentEnergy.Value();
    if (before < EnergyToStart || Gun().Overheat.Value()) {
        if (IsThere(target)) _person.Track(AimPoint(*target));
        co_await NextFrame();
        // Too little energy to charge: the aim follows for one frame, and Fight then chooses
        // again.
        co_return;
    }

    // The charge is full when the energy bar stops falling.
    _person.GetBody().Hold(Control::Fire, true);
    float energy = before;
    for (const Deadline limit(Patience, TimeKind::Real); !limit.HasPassed();) {
        // The charge outlives its target and moves on to the next creep. If there is none, it
        // counts as aimed and is let go once full.
        if (!IsThere(target)) target = MostUrgentCreep();
        const bool aimed = !target || _person.Track(AimPoint(*target));
        co_await NextFrame();
        const float last = std::exchange(energy, Gun().CurrentEnergy.Value());
        // Energy is also steady before the charge begins to draw on it, so it must have fallen
        // below its starting value too.
        if (aimed && energy == last && energy < before) break;
    }
    _person.GetBody().Hold(Control::Fire, false);
    co_await Frames(2);
    // Going from 80 to 50 spends 30 and counts as a charged shot; a drop of 20 or less does not.
    _tools.ChargedShots += before - Gun().CurrentEnergy.Value() > MoreThanAShot;
}

}  // namespace Quorvil::Autoplay
