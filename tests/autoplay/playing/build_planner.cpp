#include "autoplay/playing/build_planner.h"

#include "autoplay/playing/tower_worth.h"
#include "combat/creeps/creep_unit.h"
#include "combat/towers/tower_base.h"
#include "core/context/qv_project_context.h"
#include "engine/base/random.h"
#include "match/game_manager.h"
#include "match/pads/platform.h"
#include "match/spawning/spawner.h"

namespace Quorvil::Autoplay {
namespace {

/// Each further tower of one kind is valued a little less, since the kinds make up for each other's gaps.
constexpr float Sameness = 0.9f;
/// What a purchase is worth that cannot be made yet, while the base is bare.
constexpr float OutOfReach = 0.3f;
constexpr int WavesAhead = 4;
/// What a wave counts for, against the one before it.
constexpr float Foresight = 0.5f;

/// What a spawn point is about to send, the nearer waves counting most.
Threat ThreatOf(const GameManager& game, const Spawner& spawner) {
    const auto& kinds = QVProjectContext::Resolve<Templates<CreepUnit>>()->All;
    Threat threat;
    float weight = 1;
    for (int ahead = 0, index = game.CurrentWave.Value(); ahead < WavesAhead; ++ahead, ++index, weight *= Foresight) {
        if (index >= game.WaveCount && game.Mode != GameMode::Classic) index = game.RepeatFrom - 1;
        if (index >= std::ssize(spawner.Waves)) continue;
        for (const WaveEntry& entry : spawner.Waves[index].SubWaves)
            threat.Add(*kinds.at(entry.Creep), weight * static_cast<float>(entry.Count));
    }
    return threat;
}

float Liking(Taste taste, std::ptrdiff_t pad, int kind) {
    constexpr std::uint64_t Spread = 1009;
    RandomStream whim((taste.Seed * Spread + pad) * Spread + kind);
    return std::pow(taste.Misjudgement, whim.Range(-1.0f, 1.0f));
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

std::optional<Purchase> PlanPurchase(const GameManager& game, const RouteMap& map, Taste taste) {
    const auto pads = Scenes::FindAll<Platform>();
    const auto standing = [&](int kind) {
        return std::ranges::count_if(
            pads, [&](const Platform* pad) { return pad->CurrentTower && pad->CurrentTower->Id == kind; });
    };

    // What gets through goes with threat ÷ defence, and a purchase is worth what it takes off that.
    constexpr float GunsDefence = 60;
    std::vector<Threat> threats;
    std::vector<float> defences;
    for (const Route& route : map.Routes()) {
        const Threat& threat = threats.emplace_back(ThreatOf(game, *route.From));
        float& defence = defences.emplace_back(GunsDefence);
        for (const auto& pad : pads) {
            if (const TowerBase* tower = TemplateOf(pad->CurrentTower))
                defence += Defence(*tower, pad->Position(), route, threat);
        }
    }

    std::optional<Purchase> best;
    float bestWorth = 0;
    for (const Purchase& offer : Offers(game, pads)) {
        const TowerBase* old = TemplateOf(offer.Pad->CurrentTower);
        float worth = 0;
        for (std::size_t i = 0; i < threats.size(); ++i) {
            const auto defence = [&](const TowerBase* tower) {
                return tower ? Defence(*tower, offer.Pad->Position(), map.Routes()[i], threats[i]) : 0;
            };
            const float gain = defence(offer.Tower) - defence(old);
            worth += threats[i].HitPoints / defences[i] - threats[i].HitPoints / (defences[i] + gain);
        }
        worth /= static_cast<float>(offer.Tower->Cost);
        worth *= Liking(taste, std::ranges::find(pads, offer.Pad) - pads.begin(), offer.Tower->Id);
        if (!old) worth *= std::pow(Sameness, static_cast<float>(standing(offer.Tower->Id)));
        if (game.WavesPlayed == 0 && offer.Tower->Cost > game.Money.Value()) worth *= OutOfReach;
        if (worth <= bestWorth) continue;
        bestWorth = worth;
        best = offer;
    }
    return best;
}

}  // namespace Quorvil::Autoplay
