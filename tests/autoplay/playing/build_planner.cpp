#include "autoplay/playing/build_planner.h"

#include "combat/creeps/creep_unit.h"
#include "combat/towers/cannon_tower.h"
#include "combat/towers/electric_tower.h"
#include "combat/towers/flame_tower.h"
#include "combat/towers/railgun_tower.h"
#include "combat/towers/rocket_tower.h"
#include "core/context/qv_project_context.h"
#include "engine/physics/physics.h"
#include "match/game_manager.h"
#include "match/pads/platform.h"
#include "match/spawning/spawner.h"

namespace Quorvil::Autoplay {
namespace {

/// How many creeps a weapon with a splash, a cone or a line is reckoned to catch at once.
constexpr float Crowd = 1.8f;
/// Each further tower of one kind is valued a little less, since the kinds make up for each other's gaps.
constexpr float Sameness = 0.9f;
/// What a purchase is worth that cannot be made yet, while the base is bare.
constexpr float OutOfReach = 0.3f;
constexpr int WavesAhead = 3;

/// Roughly the damage a second that a player learns to expect of a tower.
float Firepower(const TowerBase& tower) {
    if (const auto* cannon = dynamic_cast<const CannonTower*>(&tower)) return tower.Damage / cannon->ShootRate;
    if (const auto* rocket = dynamic_cast<const RocketTower*>(&tower)) {
        constexpr float SplashShare = 0.7f;
        return Crowd * SplashShare * tower.Damage / rocket->ShootRate;
    }
    if (const auto* electric = dynamic_cast<const ElectricTower*>(&tower)) {
        constexpr float NeighboursFirepower = 25;
        const float slowing = (1 / electric->SlowEffect.Amount - 1) * NeighboursFirepower;
        return Crowd * tower.Damage / electric->ShootRate + slowing;
    }
    if (const auto* flame = dynamic_cast<const FlameTower*>(&tower))
        return Crowd * (tower.Damage + flame->DotEffect.Amount);
    constexpr float TicksOfABeam = 4;
    constexpr float BeamSeconds = 2.5f;
    return Crowd * TicksOfABeam * tower.Damage / (dynamic_cast<const RailgunTower&>(tower).ShootRate + BeamSeconds);
}

/// Firepower times the metres of a route that a tower on this pad would see.
float Defence(const TowerBase& tower, const Platform& pad, const Route& route) {
    constexpr float BeyondHarm = 0.4f;
    const Vec3 eye = pad.Position() + Vec3(0, 0.35f, 0);
    const LayerMask buildings = LayerMask::Of({"Buildings"});

    float metres = 0;
    for (std::size_t i = 0; i < route.Points.size(); ++i) {
        const float distance = Distance(route.Points[i], pad.Position());
        if (distance > tower.AttackRange.x || distance < tower.AttackRange.y) continue;
        if (Physics::Linecast(eye, route.Points[i] + Vec3(0, 0.25f, 0), buildings)) continue;
        metres += Route::Spacing * (i < route.Useful ? 1 : BeyondHarm);
    }
    return metres * Firepower(tower);
}

/// The hit points that a spawn point is about to send, the nearer waves counting most.
float Threat(const GameManager& game, const Spawner& spawner) {
    const auto& kinds = QVProjectContext::Resolve<Templates<CreepUnit>>()->All;
    float threat = 0;
    float weight = 1;
    for (int ahead = 0, index = game.CurrentWave.Value(); ahead < WavesAhead; ++ahead, ++index, weight /= 2) {
        if (index >= game.WaveCount && game.Mode != GameMode::Classic) index = game.RepeatFrom - 1;
        if (index >= std::ssize(spawner.Waves)) continue;
        for (const WaveEntry& entry : spawner.Waves[index].SubWaves) {
            const CreepUnit& kind = *kinds.at(entry.Creep);
            if (!kind.StopHarvesters())
                threat += weight * static_cast<float>(entry.Count * (kind.MaxHp + kind.MaxShield));
        }
    }
    return threat;
}

/// A standing tower as its template has it, since upgrades may have changed its own numbers in place.
const TowerBase* TemplateOf(const TowerBase* standing) {
    if (!standing) return nullptr;
    const auto& kinds = QVProjectContext::Resolve<Templates<TowerBase>>()->All;
    const TowerBase* level = *std::ranges::find(kinds, standing->Id, &TowerBase::Id);
    while (level->UpgradeId < standing->UpgradeId) level = level->Next;
    return level;
}

std::vector<Purchase> Offers(const GameManager& game, const std::vector<Ref<Platform>>& pads) {
    std::vector<Purchase> offers;
    for (const auto& pad : pads) {
        if (pad->Building() || pad->Disabled()) continue;
        if (const TowerBase* tower = pad->CurrentTower) {
            if (tower->Next && tower->UpgradeId < game.UnlockedUpgradesLookup.at(tower->Id))
                offers.push_back({pad, tower->Next});
            continue;
        }
        for (const auto& kind : QVProjectContext::Resolve<Templates<TowerBase>>()->All) {
            if (game.UnlockedUpgradesLookup.contains(kind->Id)) offers.push_back({pad, kind});
        }
    }
    return offers;
}

}  // namespace

std::optional<Purchase> PlanPurchase(const GameManager& game, const RouteMap& map) {
    const auto pads = Scenes::FindAll<Platform>();
    const auto standing = [&](int kind) {
        return std::ranges::count_if(
            pads, [&](const Platform* pad) { return pad->CurrentTower && pad->CurrentTower->Id == kind; });
    };

    // What gets through goes with threat ÷ defence, and a purchase is worth what it takes off that.
    constexpr float GunsDefence = 30;
    std::vector<float> threats;
    std::vector<float> defences;
    for (const Route& route : map.Routes()) {
        threats.push_back(Threat(game, *route.From));
        float& defence = defences.emplace_back(GunsDefence);
        for (const auto& pad : pads) {
            if (const TowerBase* tower = TemplateOf(pad->CurrentTower)) defence += Defence(*tower, *pad, route);
        }
    }

    std::optional<Purchase> best;
    float bestWorth = 0;
    for (const Purchase& offer : Offers(game, pads)) {
        const TowerBase* old = TemplateOf(offer.Pad->CurrentTower);
        float worth = 0;
        for (std::size_t i = 0; i < threats.size(); ++i) {
            const Route& route = map.Routes()[i];
            const float gain = Defence(*offer.Tower, *offer.Pad, route) - (old ? Defence(*old, *offer.Pad, route) : 0);
            worth += threats[i] / defences[i] - threats[i] / (defences[i] + gain);
        }
        worth /= static_cast<float>(offer.Tower->Cost);
        if (!old) worth *= std::pow(Sameness, static_cast<float>(standing(offer.Tower->Id)));
        if (game.WavesPlayed == 0 && offer.Tower->Cost > game.Money.Value()) worth *= OutOfReach;
        if (worth <= bestWorth) continue;
        bestWorth = worth;
        best = offer;
    }
    return best;
}

}  // namespace Quorvil::Autoplay
