/*
 * Places a row of buttons over a site, gives them their roles and fades them in and out. Each
 * opening runs Begin, which forgets the last site and resets every button, then assigns the
 * buttons in use, then calls ShowFade. Input and _open are switched on when that fade completes.
 * From there LateUpdate hides the menu if the player walks off, the shown tower's platform is
 * disabled or the game is paused. Initialize must run before all of this, as it finds the player,
 * the game, the buttons and the canvas group.
 */
#include "ui/towers/tower_menu.h"

#include <functional>

#include "combat/mining/miner.h"
#include "combat/towers/tower_base.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/sprite.h"
#include "engine/motion/tweens.h"
#include "engine/scene/world.h"
#include "match/game_manager.h"
#include "match/gates/path_blocker.h"
#include "match/pads/platform.h"
#include "match/rig/qv_player.h"
#include "ui/towers/tower_build_button.h"
#include "ui/views/ui_extensions.h"

namespace Quorvil {

namespace {

constexpr float Lift = 0.2f;  ///< Metres above a pad; twice that above a gate or a miner.
constexpr float ShowSeconds = 0.1f;
constexpr float HideSeconds = 0.3f;
constexpr int UpgradeSlot = 1;
constexpr int MiddleSlot = 2;
constexpr int SellSlot = 3;

/// The buttons that a number of tower kinds take, so that they always stand symmetrically.
const std::vector<std::vector<int>> FillOrder = {{}, {2}, {1, 3}, {1, 2, 3}, {0, 1, 3, 4}, {0, 1, 2, 3, 4}};

struct Permissions {
    bool Upgrade = true;
    bool Sell = true;
};

// Returns the first template with this Id, so the order of the list decides when several share it.
// An unknown kind throws.
const TowerBase& FirstLevelOf(int kind) {
    for (const Ref<TowerBase>& tower : QVProjectContext::Resolve<Templates<TowerBase>>()->All) {
        if (tower->Id == kind) return *tower;
    }
    throw std::out_of_range(fmt::format("There is no tower of kind {}", kind));
}

}  // namespace

REGISTER_TYPE(TowerMenu);

bool TowerMenu::CanUpgrade() {
    return World::Get<Permissions>().Upgrade;
}

bool TowerMenu::CanSell() {
    return World::Get<Permissions>().Sell;
}

void TowerMenu::SetCanUpgrade(bool can) {
    World::Get<Permissions>().Upgrade = can;
}

void TowerMenu::SetCanSell(bool can) {
    World::Get<Permissions>().Sell = can;
}

void TowerMenu::Describe(Fields& fields) {
    fields.Optional("DistanceToClose", DistanceToClose).Positive();
    fields.Optional("DesignDistance", _designDistance).Positive();
    fields.Required("SellIcon", SellIcon);
    fields.Required("UpgradeIcon", UpgradeIcon);
    fields.Required("BlockerTitle", _blockerTitle);
}

void TowerMenu::Initialize() {
    _player = QVSceneContext::Resolve<QVPlayer>();
    _game = QVSceneContext::Resolve<GameManager>();
    _buildButtons = Object().GetAllInChildren<TowerBuildButton>(Inactive::Include);
    _designScale = Object().LocalScale();
    _group = &Object().Require<CanvasGroup>();
    UIExtensions::ForceHide(*_group);
    // The permissions are kept in the world and not in this menu, so they are put back to true
    // here.
    World::Get<Permissions>() = {};

    // No fade would run during the pause.
    _game->PauseEnter.Subscribe(this, [this] {
        _group->Alpha = 0;
        Hide();
    });
}

void TowerMenu::Show(Platform& platform) {
    Begin(platform.Position());
    if (platform.CurrentTower) {
        ShowTower(platform);
    } else {
        OfferTowers(platform);
    }
    ShowFade();
}

void TowerMenu::ShowBlocker(PathBlocker& blocker, Sprite* icon, int cost) {
    Begin(blocker.Position() + Vectors::Up * Lift);
    _currentBlocker = &blocker;
    UseButton(MiddleSlot).SetBlocker(blocker, icon, cost, _blockerTitle.GetLocalizedText());
    ShowFade();
}

void TowerMenu::ShowMiner(Miner& miner, int cost, std::string_view title, Sprite* icon) {
    Begin(miner.Position() + Vectors::Up * Lift);
    // Decided once, on opening: ShowMiner has to run again for the action to follow a change in
    // Built.
    const auto action = miner.Built() ? &Miner::AddMoney : &Miner::Build;
    UseButton(MiddleSlot).SetMiner(miner, icon, std::bind_front(action, &miner), title, cost);
    ShowFade();
}

// The site is forgotten and input is cut at once, while the fade runs on for 0.3 seconds.
void TowerMenu::Hide() {
    ForgetSite();
    _open = false;
    UIExtensions::SetTakesInput(*_group, false);
    FadeTo(0, HideSeconds);
}

void TowerMenu::RefreshButtons() {
    // Only ShowTower sets the platform, so a menu of tower offers, a gate or a miner is left
    // alone.
    if (!_platform) return;
    _buildButtons.at(UpgradeSlot)->Control().SetInteractable(CanUpgrade());
    _buildButtons.at(SellSlot)->Control().SetInteractable(CanSell());
}

void TowerMenu::SetCamera(Camera* camera) {
    Object().Require<Canvas>().SetEventCamera(camera);
}

void TowerMenu::LateUpdate() {
    FaceHead();
    // After a Hide, _open stays false until the next fade-in completes, so the closing tests do
    // not run before then.
    if (_open && MustClose()) Hide();
}

void TowerMenu::FaceHead() {
    const Vec3 sight = Position() - _player->CameraTransform().Position();
    Object().SetRotation(LookRotation(sight));
    // With a design distance of 1.5, a menu 3 away is drawn at twice its design scale; one at 1
    // keeps that scale, because the factor never drops below 1.
    Object().SetLocalScale(_designScale * std::max(1.0f, Length(sight) / _designDistance));
}

bool TowerMenu::MustClose() const {
    // Measured from the rig's position, whereas FaceHead works from the camera's.
    return Distance(_player->Position(), Position()) > DistanceToClose || (_platform && _platform->Disabled()) ||
           _game->Paused;
}

void TowerMenu::Begin(Vec3 origin) {
    // Also cancels a close still waiting from a click, which would otherwise hide the menu just
    // after it opened here.
    ForgetSite();
    Object().SetPosition(origin + Vectors::Up * Lift);
    for (const Ref<TowerBuildButton>& button : _buildButtons) {
        button->Object().SetActive(false);
        // Most roles only add listeners, so without this a click would also run the action of the
        // button's earlier role.
        button->ResetListeners();
        // A frame later, so that the button's own action still finds the menu open.
        button->AddListener(this, [this] { _closing = Timers::NextFrame(this, [this] { Hide(); }); });
    }
}

void TowerMenu::ForgetSite() {
    _closing.Cancel();
    // Has to come before the reference is cleared, or the indicator would stay on the old
    // platform.
    if (_platform) _platform->HideRangeIndicator();
    _platform = nullptr;
    _currentBlocker = nullptr;
}

TowerBuildButton& TowerMenu::UseButton(int index) {
    TowerBuildButton& button = *_buildButtons.at(index);
    button.Object().SetActive(true);
    return button;
}

void TowerMenu::OfferTowers(Platform& platform) {
    // Two unlocked kinds take buttons 1 and 3 and leave the middle one hidden. The table covers
    // zero to five kinds; a sixth makes this throw.
    auto slot = FillOrder.at(_game->UnlockedUpgradesLookup.size()).begin();
    for (const auto& [kind, level] : _game->UnlockedUpgradesLookup) {
        UseButton(*slot++).SetTower(FirstLevelOf(kind), platform, kind);
    }
}

void TowerMenu::ShowTower(Platform& platform) {
    const TowerBase& tower = *platform.CurrentTower;
    _platform = &platform;
    platform.ShowRangeIndicator(tower.AttackRange.x, tower.AttackRange.y);

    const auto unlocked = _game->UnlockedUpgradesLookup.find(tower.Id);
    // With level 2 unlocked, a tower whose UpgradeId is 1 gets both buttons, while one whose
    // UpgradeId is 2 gets only the sale, in the middle.
    if (tower.Next && unlocked != _game->UnlockedUpgradesLookup.end() && unlocked->second > tower.UpgradeId) {
        UseButton(UpgradeSlot).SetUpgrade(platform, UpgradeIcon);
        UseButton(SellSlot).SetSell(platform, SellIcon);
    } else {
        UseButton(MiddleSlot).SetSell(platform, SellIcon);
    }
}

void TowerMenu::ShowFade() {
    FadeTo(1, ShowSeconds).OnComplete([this] {
        UIExtensions::SetTakesInput(*_group, true);
        _open = true;
    });
}

Tween TowerMenu::FadeTo(float alpha, float seconds) {
    // Stopping the running fade keeps two tweens from writing the alpha at once. The new one
    // starts from the current alpha, so turning round halfway causes no jump.
    _fade.Stop();
    return _fade = Tweens::To(this, _group->Alpha, alpha, seconds, [this](float value) { _group->Alpha = value; });
}

}  // namespace Quorvil
