/*
 * Keeps the money, base health, statistics and achievements of a match up to date. StartEconomy
 * applies the bought upgrades and subscribes the handlers, and from then on deaths, arrivals,
 * sales, builds and pickups come in as events. Kills and sales pay through AddMoney, while a creep
 * that reaches the base costs health or, if it is a hacking one, advances HackProgress. A hit that
 * uses up Health ends the match through GameOver.
 */
#include "combat/creeps/drone_unit.h"
#include "combat/towers/tower_base.h"
#include "core/audio/music_container.h"
#include "core/audio/qv_audio.h"
#include "core/content/balance_container.h"
#include "core/context/qv_scene_context.h"
#include "core/events/events.h"
#include "core/save/save_manager.h"
#include "core/store/i_store_provider.h"
#include "engine/scene/world.h"
#include "match/game_manager.h"
#include "match/kill_reward.h"
#include "match/modifiers/game_modifier_base.h"
#include "match/pads/platform.h"
#include "match/routes/creeps_target.h"
#include "match/upgrades/upgrade_graph.h"
#include "match/upgrades/upgrade_manager.h"

namespace Quorvil {
namespace {

/// The share of all that was spent on a tower which its sale returns, by level.
constexpr std::array Refunds{0.6f, 0.4f, 0.25f};
constexpr int HighestTowerLevel = 2;
constexpr int RepairNodes = 3;

// A kill with the gun is worth a little more.
constexpr float GunPointsShare = 0.05f;

/// So many drones shot down before the first is forgotten earn an achievement.
constexpr std::size_t DroneStreak = 5;
constexpr int FramesToForgetDrone = 5;

#ifdef NDEBUG
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

bool IsUnlocked(UpgradeManager& upgrades, std::string_view graphPath) {
    const UpgradeGraph& graph = Assets::Load<UpgradeGraph>(graphPath);
    return upgrades.Get(graph, graph.GetStartNode().Id);
}

}  // namespace

void GameManager::StartEconomy() {
    const UpgradeGraph& repair = Assets::Load<UpgradeGraph>("Data/Upgrades/Base/BaseFixing");
    for (int node = 0; node < RepairNodes; ++node) {
        const EffectsNode* bought = _upgrades->TryGetEffect(repair, node);
        // Each node adds the amount of its first effect. The rate is added to and not reset here,
        // so a second call would count the same upgrades twice.
        if (bought && !bought->Effects.empty()) _healRate += bought->Effects.front().Amount;
    }
    RocketStrikeEnabled = IsUnlocked(*_upgrades, "Data/Upgrades/Drone/SuperweaponA");
    CorrosionBombEnabled = IsUnlocked(*_upgrades, "Data/Upgrades/Drone/SuperweaponB");
    UnlockedUpgradesLookup = IsTutorial ? std::map<int, int>{{0, 1}} : _upgrades->GetOpenTowers();

    Events::Subscribe(this, &GameManager::OnCreepDied);
    Events::Subscribe(this, &GameManager::OnCreepReached);
    Events::Subscribe(this, &GameManager::OnTowerSold);
    Events::Subscribe<TowerBuilt>(this, &GameManager::OnTowerBuilt);
    Events::Subscribe<DropPickedUp>(this, &GameManager::OnDropPickedUp);

    Money.Set(StartMoney);
    Health = StartHp;
}

// Keeps one modifier of a type at most: the running one is taken out before the new one is listed
// and started.
void GameManager::AddModifier(GameModifierBase& modifier) {
    const auto& running = Modifiers.Items();
    const auto same = std::ranges::find(running, modifier.Type(), [](GameModifierBase* each) { return each->Type(); });
    if (same != running.end()) Modifiers.RemoveAt(same - running.begin());
    Modifiers.Add(&modifier);
    modifier.Start();
}

// Modifiers take turns: the front one ticks while the rest wait. Ended is asked after the tick, so
// a modifier that runs out leaves in the same call, and its successor first ticks in the next.
void GameManager::TickModifiers() {
    if (Modifiers.Items().empty()) return;
    GameModifierBase& oldest = *Modifiers.Items().front();
    oldest.Tick();
    if (oldest.Ended()) Modifiers.RemoveAt(0);
}

void GameManager::AddHealth(int health) {
    Health = std::clamp(Health + health, 0, StartHp);
}

// _healC gathers fractions of a health point: at a rate of 0.5 it reaches 1 after two seconds and
// gives one point. Anything beyond 1 is dropped, so a call heals one point at most.
void GameManager::RepairBase() {
    _healC += Time::Delta() * _healRate;
    const bool repaired = _healC >= 1;
    if (repaired) _healC = 0;
    AddHealth(repaired ? 1 : 0);
}

void GameManager::ReceiveDamage(int amount) {
    if ((World::IsEditor() || IsDebugBuild) && !_save->ReceiveDamage()) return;

    Health -= amount;
    Events::Fire(ReceivedDamage{.CurrentHealth = Health});
    // A hit also sets the hacking back, though not below zero.
    HackProgress.Set(std::clamp(HackProgress.Value() - HackDamage, 0.0f, HackValue));
    if (Health <= 0) GameOver(false);
}

void GameManager::OnCreepReached(const CreepReached& arrival) {
    const CreepUnit& creep = *arrival.Creep;
    if (creep.Id != CreepUnit::HackingId) return ReceiveDamage(creep.Damage);

    HackProgress.Set(HackProgress.Value() + creep.HackDamage);
    QVAudio::PlaySfx(MusicContainer::Instance().BuggyReached);
}

void GameManager::OnCreepDied(const CreepDied& death) {
    AddMoney(KillReward(death));

    // Repeated waves give no points, or the endless modes could be milked for the leaderboard.
    if (WavesPlayed <= WaveCount) {
        const auto points = static_cast<float>(death.Creep->Points);
        // A gun kill worth 10 points gives 10 + 0.5, rounded up to 11, so even a creep of one
        // point earns an extra one.
        Statistics.Points += death.WithDrone ? CeilToInt(points + points * GunPointsShare) : death.Creep->Points;
    }
    if (death.WithDrone) CountGunKill(*death.Creep);
    ++Statistics.Killed;
}

void GameManager::CountGunKill(CreepUnit& creep) {
    ++Statistics.KilledWithDrone;
    _storeProvider->AddAchievementProgress("WHO_NEEDS_THESE_TURRETS", 1);

    const auto wasClose = [&](const CreepsTarget* base) {
        return Distance(base->Position(), creep.BeforeDeathPosition) <= _balance->AchievementCreepDistance;
    };
    if (dynamic_cast<DroneUnit*>(&creep)) {
        _drones.emplace_back(&creep);
    } else if (std::ranges::any_of(_targets, wasClose)) {
        _storeProvider->OpenAchievement("YOU_SHALL_NOT_PASS");
    }
}

// One counter serves the whole list, and each fifth call drops one drone from the front. Of three
// shot down together, the last is forgotten at the third drop.
void GameManager::TickDroneWindow() {
    if (++_dronesCounter < FramesToForgetDrone) return;
    _dronesCounter = 0;
    if (_drones.size() == DroneStreak) {
        _storeProvider->OpenAchievement("ONE_PUNCH");
        _drones.clear();
    }
    if (!_drones.empty()) _drones.pop_front();
}

// Adds up the costs of this tower's levels up to the given one, then takes that level's share.
// With costs of 100 and 50 for levels 0 and 1, a sale at level 1 returns 0.4 * 150 = 60.
int GameManager::GetTowerSellCost(int id, int level) {
    int spent = 0;
    for (const TowerBase* tower : Ref(QVSceneContext::Resolve<GameManager>())->_towers) {
        if (tower->Id == id && tower->UpgradeId <= level) spent += tower->Cost;
    }
    if (level < 0 || level >= std::ssize(Refunds)) return spent;
    return RoundToInt(Refunds[level] * static_cast<float>(spent));
}

void GameManager::OnTowerSold(const TowerSold& sale) {
    AddMoney(GetTowerSellCost(sale.TowerId, sale.TowerLevel));
}

void GameManager::OnTowerBuilt() {
    const auto isMaxedOut = [](const Platform* pad) {
        // An empty pad fails this test, so a single one holds the achievement back.
        return pad->CurrentTower && pad->CurrentTower->UpgradeId == HighestTowerLevel;
    };
    if (std::ranges::all_of(_platforms, isMaxedOut)) _storeProvider->OpenAchievement("SCOOPER");
}

void GameManager::OnDropPickedUp() {
    ++Statistics.BoxesPickedUp;
    _storeProvider->AddAchievementProgress("FREEBIE_LOVER", 1);
}

}  // namespace Quorvil
