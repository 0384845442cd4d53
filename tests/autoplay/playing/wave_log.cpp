/*
 * Gathers figures on each wave from the game's events and closes them into a report when the
 * fighting stops. Begin hooks up the money, the mode and the event bus; from then on the handlers
 * add to one open report, which EndWave completes with the readings of that moment and moves to
 * the finished list. A fresh report opens as the last one closes, so what is earned while building
 * counts towards the wave that follows.
 */
#include "autoplay/playing/wave_log.h"

#include "combat/creeps/creep_unit.h"
#include "combat/towers/tower_base.h"
#include "core/context/qv_project_context.h"
#include "core/events/events.h"
#include "match/game_manager.h"
#include "match/pads/platform.h"
#include "match/spawning/spawner.h"

namespace Quorvil::Autoplay {
namespace {

std::string TowersStanding() {
    constexpr std::array Kinds{"Ca", "El", "Ro", "Fl", "Ra"};

    // An empty pad gives "- ", and a tower with Id 0 and UpgradeId 1 gives "Ca2 ". An Id beyond
    // the five names makes at() throw.
    std::string list;
    for (const Platform* pad : Scenes::FindAll<Platform>()) {
        const TowerBase* tower = pad->CurrentTower;
        list += tower ? fmt::format("{}{} ", Kinds.at(tower->Id), tower->UpgradeId + 1) : "- ";
    }
    return list;
}

}  // namespace

std::string WaveReport::Line() const {
    std::string line =
        fmt::format("  wave {:2} {:3.0f}s hp={:<5} earned={:<4} money={:<4} lost={:<3} advance={:3.0f}% | {}|", Number,
                    Seconds, HitPoints, Earned, Money, HealthLost, 100 * Advance, Towers);
    // Counts of zero are left out of the line. The hack share is rounded to whole percent first,
    // so 0.254 prints as hack=25 and 0.004 not at all.
    const std::pair<const char*, int> counts[] = {{"shots", Tools.Shots},        {"charged", Tools.ChargedShots},
                                                  {"gun-kills", Tools.GunKills}, {"drones", Tools.DronesDowned},
                                                  {"crates", Tools.Crates},      {"mined", Tools.Mined},
                                                  {"gates", Tools.Gates},        {"strikes", Tools.Strikes},
                                                  {"bombs", Tools.Bombs},        {"hack", RoundToInt(100 * Hack)}};
    for (const auto& [name, count] : counts) {
        if (count > 0) line += fmt::format(" {}={}", name, count);
    }
    return line;
}

void WaveLog::Begin() {
    // Read before any change arrives; from a baseline of 0, the first change would count the
    // starting money as earned.
    _money = _game->Money.Value();
    // Only rises count. The exchange hands back the old sum and stores the new one, so 100, 70, 90
    // adds 0 and then 20, and spending never lowers Earned.
    _game->Money.Subscribe(this,
                           [this](int money) { _current.Earned += std::max(money - std::exchange(_money, money), 0); });
    // Number is above zero only from a wave's start to its end, so changes of mode between waves
    // leave the open report alone.
    _game->CurrentMode.Subscribe(this, [this](GameState state) {
        if (state != GameState::Fighting && _current.Number > 0) EndWave();
    });
    Events::Subscribe<StartWave>(this, [this](const StartWave& start) { OnWaveStarted(start.Index); });
    Events::Subscribe(this, &WaveLog::OnCreepDied);
    Events::Subscribe<DropPickedUp>(this, [this](const DropPickedUp&) { ++_current.Tools.Crates; });
    Events::Subscribe<CreepReached>(this, [this](const CreepReached& hit) {
        // The hit that loses the mission has ended the wave before this hears of it.
        WaveReport& report = _game->IsOver() && !_reports.empty() ? _reports.back() : _current;
        report.HealthLost += hit.Creep->Damage;
    });
}

void WaveLog::OnWaveStarted(int index) {
    const auto& kinds = QVProjectContext::Resolve<Templates<CreepUnit>>()->All;
    _current.Number = _game->WavesPlayed + 1;
    _startedAt = _game->Statistics.Time;
    for (const Spawner* spawner : _game->Spawners()) {
        // Spawners may have lists of different lengths; one that has run out adds nothing.
        if (index >= std::ssize(spawner->Waves)) continue;
        for (const WaveEntry& entry : spawner->Waves[index].SubWaves) {
            const CreepUnit& kind = *kinds.at(entry.Creep);
            // Ten creeps with 40 health and 5 shield add 450.
            if (kind.Id != CreepUnit::HackingId) _current.HitPoints += entry.Count * (kind.MaxHp + kind.MaxShield);
        }
    }
}

void WaveLog::OnCreepDied(const CreepDied& death) {
    _current.Tools.GunKills += death.WithDrone;
    _current.Tools.DronesDowned += death.Creep->Object().HasTag(CreepTags::Flying);
}

void WaveLog::EndWave() {
    _current.Seconds = _game->Statistics.Time - _startedAt;
    _current.Money = _game->Money.Value();
    _current.Towers = TowersStanding();
    _current.Hack = _game->HackProgress.Value() / _game->HackValue;
    // Leaves a default report with Number 0, so a further change of mode cannot close the same
    // wave twice.
    _reports.push_back(std::exchange(_current, {}));
}

}  // namespace Quorvil::Autoplay
