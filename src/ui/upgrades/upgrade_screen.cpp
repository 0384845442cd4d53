/*
 * Runs the skill point screen: opening and closing it, switching its tabs, resetting purchases and
 * flashing the balance. Start resolves the manager, readies the view, and hands the shared
 * description panel to the tabs and this screen to the trees; after that, clicks drive it. Opening
 * restores the last tab from preferences, and a tab switch shows one page and drops the panel's
 * selected node.
 */
#include "ui/upgrades/upgrade_screen.h"

#include "core/audio/qv_audio.h"
#include "core/context/qv_project_context.h"
#include "engine/assets/fields.h"
#include "engine/assets/preferences.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/motion/tweens.h"
#include "match/upgrades/upgrade_manager.h"
#include "ui/upgrades/sp_reset_confirmation.h"
#include "ui/upgrades/upgrade_description.h"
#include "ui/upgrades/upgrade_tree.h"
#include "ui/upgrades/upgrades_tab.h"
#include "ui/views/ui_extensions.h"

namespace Quorvil {

REGISTER_TYPE(UpgradeScreen);

void UpgradeScreen::TabEntry::Describe(Fields& fields) {
    fields.Required("Button", Button);
    fields.Required("CanvasGroup", CanvasGroup);
}

void UpgradeScreen::Describe(Fields& fields) {
    fields.Required("NormaSprite", _normaSprite);
    fields.Required("SelectedSprite", _selectedSprite);
    fields.Required("TabsGroup", _tabsGroup);
    // At least one tab is needed: OnShow clamps to size - 1, which would be -1 for an empty list.
    fields.Required("Tabs", _tabs).NotEmpty();
    fields.Required("ShowButton", _showButton);
    fields.Required("CloseButton", CloseButton);
    fields.Required("SkillPoints", _skillPoints);
    fields.Required("SkillPointsIcon", _skillPointsIcon);
    fields.Optional("SpblinkCount", _spblinkCount).Positive();
    fields.Optional("SpBlinkDuration", _spBlinkDuration).Positive();
    fields.Required("ButtonsGroup", _buttonsGroup);
    fields.Required("Description", _description);
    fields.Required("ResetSp", _resetSp);
    fields.Required("ResetConfirmation", _resetConfirmation);
}

void UpgradeScreen::Start() {
    _upgrades = QVProjectContext::Resolve<UpgradeManager>();
    Init();
    SetUpTabs();
    _showButton->Clicked.Subscribe(this, &UpgradeScreen::OnShowClick);
    CloseButton->Clicked.Subscribe(this, &UpgradeScreen::OnCloseClick);
    // A tree needs the screen before its first Buy, which calls BlinkSP when points fall short.
    for (UpgradeTree* tree : Object().GetAllInChildren<UpgradeTree>()) tree->Setup(*this);

    _resetConfirmation->Setup([this] { ResetUpgrades(); }, {});
    _resetConfirmation->Init();
    _resetConfirmation->ForceHide();
    _resetSp->Clicked.Subscribe(this, [this] { _resetConfirmation->Show(); });
}

void UpgradeScreen::SetUpTabs() {
    for (int i = 0; i < std::ssize(_tabs); ++i) {
        _tabs[i].CanvasGroup->Object().Require<UpgradesTab>().Setup(*_description);
        _tabs[i].Button->Clicked.Subscribe(this, [this, i] { OnButtonClick(i); });
    }
}

void UpgradeScreen::Update() {
    BaseView::Update();
    // Written on each update, so purchases and resets show up without having to notify this
    // screen.
    _skillPoints->SetText(std::to_string(_upgrades->SkillPoints()));
}

void UpgradeScreen::OnShowClick() {
    QVAudio::PlayClick();
    Show();
    // Show only starts the fade, so the hook is run by hand.
    OnShow();
}

void UpgradeScreen::OnCloseClick() {
    QVAudio::PlayClick();
    Hide();
    OnHide();
}

void UpgradeScreen::OnShow() {
    UIExtensions::ForceHide(*_buttonsGroup);
    // The stored index may not fit the present tabs: with 3 tabs, a stored 5 becomes 2.
    OnButtonClick(Clamp(Preferences::GetInt(LastOpenTab, 0), 0, static_cast<int>(_tabs.size()) - 1));
}

void UpgradeScreen::OnHide() {
    UIExtensions::ForceShow(*_buttonsGroup);
}

void UpgradeScreen::OnButtonClick(int index) {
    // _currentTab starts at -1, so the first tab opened gets past this test. Reopening on the same
    // tab returns here and keeps the node that was selected.
    if (index == std::exchange(_currentTab, index)) return;
    Preferences::SetInt(LastOpenTab, index);
    for (int i = 0; i < std::ssize(_tabs); ++i) {
        const auto& [button, page] = _tabs[i];
        button->Object().Require<Image>().SetSprite(i == index ? _selectedSprite : _normaSprite);
        Extensions::Show(*page, i == index);
        if (i == index) _description->Setup(page->Object().Require<UpgradesTab>());
    }
    _description->Clear();
}

void UpgradeScreen::EnableTabs() {
    UIExtensions::ForceShow(*_tabsGroup);
}

// Dims the tabs but keeps them visible; EnableTabs brings back both input and full alpha.
void UpgradeScreen::DisableTabs() {
    constexpr float LockedAlpha = 0.4f;
    UIExtensions::SetTakesInput(*_tabsGroup, false);
    _tabsGroup->Alpha = LockedAlpha;
}

void UpgradeScreen::ResetUpgrades() {
    // The manager goes first, because both refreshes read their state from it.
    _upgrades->ResetAllUpgrades();
    for (UpgradeTree* tree : Object().GetAllInChildren<UpgradeTree>()) tree->Refresh();
    _description->Refresh();
}

void UpgradeScreen::BlinkSP() {
    if (_blink.IsRunning()) return;  // A second blink would start from red, and end there.
    const auto tint = [this](Color color) {
        _skillPoints->SetColor(color);
        _skillPointsIcon->SetColor(color);
    };
    _blink = Tweens::To(this, _skillPoints->GetColor(), Colors::Red, _spBlinkDuration, tint).PingPong(_spblinkCount);
}

}  // namespace Quorvil
