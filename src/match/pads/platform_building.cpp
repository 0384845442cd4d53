/*
 * Carries out building, upgrading and selling on a pad, each as a routine spread over many frames.
 * The public methods check the request and set _building, which turns away further requests until
 * the routine clears it. Building and upgrading take the money up front through TryPay and meet
 * again in FinishBuilding. The tower appears and vanishes through a dissolve value that runs from
 * 0 to 1 or back.
 */
#include <algorithm>

#include "combat/towers/tower_base.h"
#include "core/audio/music_container.h"
#include "core/context/qv_project_context.h"
#include "core/events/events.h"
#include "engine/render/effects/particle_system.h"
#include "match/game_manager.h"
#include "match/pads/platform.h"
#include "ui/overlays/overlays_manager.h"

namespace Quorvil {
namespace {

/// Seconds before its last parts have appeared at which a new tower goes to work.
constexpr float HeadStart = 0.7f;
/// In an upgrade each of the two towers takes this share of its build time.
constexpr float UpgradeShare = 0.5f;
constexpr float Unbuilt = -0.05f;
// Multiplied beyond plain red for a strong glow; upgrades use it too while the old tower
// dissolves.
constexpr Color SellGlow = Colors::Red * 6.5f;

Routine ShowFor(Ref<SceneObject> effect, float seconds) {
    effect->SetActive(true);
    co_await Seconds(seconds);
    effect->SetActive(false);
}

}  // namespace

void Platform::BuildTower(int towerIndex) {
    if (_building || CurrentTower) return;
    const auto& kinds = QVProjectContext::Resolve<Templates<TowerBase>>()->All;
    // Matches by Id, so the order of the templates does not matter.
    const auto kind = std::ranges::find(kinds, towerIndex, [](const Ref<TowerBase>& each) { return each->Id; });
    // Paying comes last in the test because it has effects: it takes the money and marks the pad
    // as busy.
    if (kind == kinds.end() || !TryPay((*kind)->Cost)) return;

    InstantiateTower(**kind);
    SetDissolve(Unbuilt);
    Run(BuildRoutine());
}

void Platform::Upgrade() {
    if (_building || !CurrentTower || !CurrentTower->Next) return;
    if (TryPay(CurrentTower->Next->Cost)) Run(UpgradeRoutine());
}

void Platform::SellTower() {
    if (_building || !CurrentTower) return;
    // A sale does not go through TryPay, so it has to mark the pad as busy itself, before the
    // routine's first wait.
    _building = true;
    Run(SellRoutine());
}

bool Platform::TryPay(int cost) {
    if (_gameManager->Money.Value() < cost) {
        Blink();
        Events::Fire<InsufficientFunds>();
        return false;
    }
    // Set before the routine starts, so a second request in the same frame cannot pay twice.
    _building = true;
    _overlays->ShowMoney(Position(), -cost);
    _gameManager->AddMoney(-cost);
    return true;
}

void Platform::InstantiateTower(const TowerBase& prefab) {
    PlaceTower(prefab);
    CurrentTower->Object().SetActive(false);
    _icon->SetActive(false);
}

void Platform::PlaceTower(const TowerBase& prefab) {
    CurrentTower = &Instantiate(prefab, Position(), NoRotation);
    CurrentTower->OnBuildStart();
    _finish.Attach(CurrentTower->Object());
}

void Platform::RemoveTower() {
    CurrentTower->Object().Destroy();
    CurrentTower = nullptr;
    // The jam belonged to the tower that is gone; its successor starts free of it.
    _disabled = false;
}

Routine Platform::BuildRoutine() {
    CurrentTower->SetEnabled(false);
    Events::Fire<TowerBuilding>();
    // Runs beside this routine rather than being awaited, because the tower goes to work before
    // the dissolve is over. With a build time of 2 seconds it starts after about 1.3, while the
    // dissolve takes the full 2.
    _buildAnimation = Run(Dissolve(0, 1, CurrentTower->BuildTime));
    co_await Frames(2);

    CurrentTower->Object().SetActive(true);
    ShowLevelLamps(true);
    co_await Seconds(CurrentTower->BuildTime - HeadStart);

    FinishBuilding();
    _gameManager->AnyTowerBuilt = true;
}

Routine Platform::UpgradeRoutine() {
    co_await NextFrame();
    CurrentTower->SetEnabled(false);
    Events::Fire(TowerUpgrading{.TowerBase = CurrentTower});
    // The old tower takes half of its own build time to vanish, and the new one half of its own to
    // appear. Build times of 2 and 3 seconds give 1 plus 1.5.
    co_await DissolveAway(CurrentTower->BuildTime * UpgradeShare);

    // Taken before RemoveTower, which clears CurrentTower and with it the way to the next kind.
    const Ref<TowerBase> next = CurrentTower->Next;
    RemoveTower();
    PlaceTower(*next);
    // The replacement stays off until FinishBuilding, as a tower does in a first build.
    CurrentTower->SetEnabled(false);
    ShowLevelLamps(true);
    co_await Dissolve(0, 1, CurrentTower->BuildTime * UpgradeShare);

    CurrentTower->Setup();
    FinishBuilding();
}

void Platform::FinishBuilding() {
    // Read after any replacement, so the particles have the colour of the new level.
    BuildEffectParticles->StartColor = LevelColor();
    PlayEffect(*BuildEffect, BuildEffectDuration, _buildEffectRoutine);
    MusicContainer::Instance().Built.PlayOn(*_source);
    // Cleared before the event goes out, so a listener already finds the pad free and the tower
    // switched on.
    _building = false;
    CurrentTower->SetEnabled(true);
    Events::Fire(TowerBuilt{.TowerBase = CurrentTower});
}

Routine Platform::SellRoutine() {
    // Worked out first, so the sum reported and shown at the end is the one that applied when the
    // sale began.
    const int refund = GameManager::GetTowerSellCost(CurrentTower->Id, CurrentTower->UpgradeId);
    co_await NextFrame();
    CurrentTower->SetEnabled(false);
    co_await DissolveAway(CurrentTower->BuildTime);

    PlayEffect(*SellEffect, SellEffectDuration, _sellEffectRoutine);
    ShowLevelLamps(false);
    // Must come before RemoveTower, since it reads the tower's Id and level.
    Events::Fire(TowerSold{.TowerId = CurrentTower->Id, .Cost = refund, .TowerLevel = CurrentTower->UpgradeId});
    RemoveTower();
    _icon->SetActive(true);
    _overlays->ShowMoney(Position(), refund);
    _building = false;
}

Routine Platform::Dissolve(float from, float to, float seconds) {
    // Halfway through a run from 1 to 0 the value is 0.5. With a length of 0 the loop is skipped,
    // so nothing is divided by it.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        SetDissolve(Lerp(from, to, elapsed / seconds));
        co_await NextFrame();
    }
    // The last frame seldom lands exactly on the end, so the final value is set outright.
    SetDissolve(to);
}

Routine Platform::DissolveAway(float seconds) {
    // The build dissolve can still be running after the pad is free again. Left alone, it would
    // raise the value while this one lowers it.
    _buildAnimation.Stop();
    CurrentTower->OnDestroyStart();
    _finish.SetDissolveGlow(SellGlow);
    co_await Dissolve(1, 0, seconds);
}

void Platform::PlayEffect(SceneObject& effect, float seconds, RoutineHandle& running) {
    running.Stop();
    // A stopped routine never reaches its own hiding step, so the effect is hidden here; switching
    // it off and on also lets it start afresh.
    effect.SetActive(false);
    running = Run(ShowFor(&effect, seconds));
}

}  // namespace Quorvil
