/*
 * Turns game events and direct calls into popups drawn from a pool. `Initialize` builds and
 * preloads the pools before it subscribes, so that the handlers find them ready. Each popup is
 * rented, shown at once, and handed back by a timer.
 */
#include "ui/overlays/overlays_manager.h"

#include "core/context/qv_scene_context.h"
#include "core/events/events.h"
#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/scene/timers.h"
#include "match/game_manager.h"
#include "match/kill_reward.h"
#include "ui/overlays/money_overlay.h"
#include "ui/overlays/tower_stats_overlay.h"

namespace Quorvil {

namespace {

constexpr int PreloadCount = 20;

}  // namespace

REGISTER_TYPE(OverlaysManager);

// Defined here because the `unique_ptr` members need the complete pool types, which the header
// only declares.
OverlaysManager::OverlaysManager() = default;
OverlaysManager::~OverlaysManager() = default;

void OverlaysManager::Describe(Fields& fields) {
    fields.Required("MoneyRoot", _moneyRoot);
    fields.Required("Platforms", _platforms);
}

void OverlaysManager::Initialize() {
    _moneyOverlayPool = std::make_unique<MoneyOverlayPool>(Assets::Load<MoneyOverlay>("Prefabs/UI/Money"), *_moneyRoot);
    _moneyOverlayPool->Preload(PreloadCount);
    _towersPool =
        std::make_unique<TowerOverlayPool>(Assets::Load<TowerStatsOverlay>("Prefabs/UI/TowerOverlay"), *_platforms);
    _towersPool->Preload(PreloadCount);

    Events::Subscribe(this, &OverlaysManager::OnCreepDied);
    Events::Subscribe(this, &OverlaysManager::OnCrateOpened);

    // Popups are drawn over the darkened world, and would hang there for the whole pause.
    GameManager& game = *Ref(QVSceneContext::Resolve<GameManager>());
    // Hiding the root hides all the popups below it together, without ending their flights.
    game.PauseEnter.Subscribe(this, [this] { _moneyRoot->SetActive(false); });
    game.PauseExit.Subscribe(this, [this] { _moneyRoot->SetActive(true); });
}

void OverlaysManager::ShowMoney(Vec3 position, int money) {
    RentPopup().Show(position, money, false);
}

void OverlaysManager::ShowDamage(Vec3 position, float damage) {
    RentPopup().ShowDamage(position, damage);
}

void OverlaysManager::OnCreepDied(const CreepDied& death) {
    RentPopup().Show(death.Position, KillReward(death), death.WithDrone);
}

void OverlaysManager::OnCrateOpened(const MoneyModifierDone& reward) {
    // `Money` only chooses the kind of popup; `Amount` holds the number in both cases.
    if (reward.Money) {
        ShowMoney(reward.Position, reward.Amount);
    } else {
        RentPopup().ShowSP(reward.Position, reward.Amount);
    }
}

MoneyOverlay& OverlaysManager::RentPopup() {
    MoneyOverlay& popup = _moneyOverlayPool->Rent();
    // The timer runs for the popup's own `Duration`, the same time that its flight takes, so it
    // goes back as the number fades out. The caller should show something right away, since the
    // time counts from the renting.
    Timers::After(&popup, popup.Duration, [this, &popup] { _moneyOverlayPool->Return(popup); });
    return popup;
}

}  // namespace Quorvil
