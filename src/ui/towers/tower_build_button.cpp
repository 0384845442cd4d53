/*
 * Turns one menu button into a build, upgrade, sell, block or miner action. Each role goes through
 * Fill, which sets the icon, price and interactable state, and through AddListener, which puts the
 * action on the button's Clicked signal. Apart from SetMiner, the roles add to the listeners
 * already there, so ResetListeners has to come before a new role, as in TowerMenu::Begin. The
 * pointer events handle the sounds and the shared title.
 */
#include "ui/towers/tower_build_button.h"

#include "combat/mining/miner.h"
#include "combat/towers/tower_base.h"
#include "core/audio/qv_audio.h"
#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "match/game_manager.h"
#include "match/gates/path_blocker.h"
#include "match/pads/platform.h"
#include "ui/towers/tower_menu.h"

namespace Quorvil {

namespace {

std::string Dollars(int amount) {
    return fmt::format("${}", amount);
}

}  // namespace

REGISTER_TYPE(TowerBuildButton);

void TowerBuildButton::Describe(Fields& fields) {
    fields.Required("SellTitle", SellTitle);
    fields.Required("UpgradeTitle", UpgradeTitle);
    fields.Required("Icon", Icon);
    fields.Required("Price", Price);
    fields.Required("Title", Title);
}

void TowerBuildButton::SetTower(const TowerBase& tower, Platform& platform, int index) {
    Fill(tower.Icon, Dollars(tower.Cost), tower.Name.GetLocalizedText(), true);
    // The index is copied but the platform is captured by reference, so the platform must still
    // exist whenever this runs.
    AddListener(&platform, [&platform, index] { platform.BuildTower(index); });
}

void TowerBuildButton::SetUpgrade(Platform& platform, Sprite* icon) {
    // Needs a built tower that has a next level; TowerMenu::ShowTower checks Next before it calls
    // this. The price is the next level's cost.
    Fill(icon, Dollars(platform.CurrentTower->Next->Cost), UpgradeTitle.GetLocalizedText(), TowerMenu::CanUpgrade());
    AddListener(&platform, [&platform] { platform.Upgrade(); });
}

void TowerBuildButton::SetSell(Platform& platform, Sprite* icon) {
    const TowerBase& tower = *platform.CurrentTower;
    const int refund = GameManager::GetTowerSellCost(tower.Id, tower.UpgradeId);
    Fill(icon, Dollars(refund), SellTitle.GetLocalizedText(), TowerMenu::CanSell());
    AddListener(&platform, [&platform] { platform.SellTower(); });
}

void TowerBuildButton::SetBlocker(PathBlocker& blocker, Sprite* icon, int cost, std::string_view title) {
    Fill(icon, std::to_string(cost), title, true);
    AddListener(&blocker, [&blocker] { blocker.TryBlock(); });
}

void TowerBuildButton::SetMiner(Miner& miner, Sprite* icon, std::function<void()> action, std::string_view title,
                                int cost) {
    // Also removes the closing listener that TowerMenu::Begin added, so a click here does not hide
    // the menu by itself.
    ResetListeners();
    // A built miner shows its resources with any fraction cut off, so 12.9 reads as 12.
    Fill(icon, std::to_string(miner.Built() ? TruncateToInt(miner.Resources()) : cost), title, true);
    AddListener(&miner, std::move(action));
}

void TowerBuildButton::ResetListeners() {
    Control().Clicked.Clear();
}

void TowerBuildButton::AddListener(const Tracked* owner, std::function<void()> callback) {
    Control().Clicked.Subscribe(owner, std::move(callback));
}

void TowerBuildButton::UpdateText(std::string_view text) {
    Price->SetText(text);
}

Button& TowerBuildButton::Control() const {
    return Object().Require<Button>();
}

void TowerBuildButton::OnPointerEnter(const PointerEvent&) {
    // A disabled button neither sounds nor names itself.
    if (!Control().IsInteractable()) return;
    QVAudio::PlayHover();
    Title->SetText(_title);
}

void TowerBuildButton::OnPointerExit(const PointerEvent&) {
    Title->SetText("");
}

void TowerBuildButton::OnPointerClick(const PointerEvent&) {
    // Its own switch: by now the button's action may have closed the menu.
    if (Control().IsInteractableSelf()) QVAudio::PlayClick();
}

void TowerBuildButton::Fill(Sprite* icon, std::string_view price, std::string_view title, bool interactable) {
    Icon->SetSprite(icon);
    UpdateText(price);
    // Copied into a string, because the view may point to a temporary and the title is needed
    // later, on hover.
    _title = title;
    // The shared title could still name what was pointed at before.
    Title->SetText("");
    Control().SetInteractable(interactable);
}

}  // namespace Quorvil
