#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "ui/views/base_view.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class TextBase;
}  // namespace Engine

namespace Quorvil {

class SPResetConfirmation;
class UpgradeDescription;
class UpgradeManager;

/// Where skill points are spent: pages of upgrade trees, over the missions map.
class UpgradeScreen : public BaseView {
public:
    static constexpr std::string_view LastOpenTab = "quorvil_last_tab";

    void Describe(Fields& fields) override;

    /// Shows that tab's page.
    void OnButtonClick(int index);
    void EnableTabs();
    void DisableTabs();
    /// Flashes the skill points, for want of which something could not be bought.
    void BlinkSP();
    UpgradeDescription& Description() const { return *_description; }

    Ref<Button> CloseButton;

private:
    struct TabEntry {
        void Describe(Fields& fields);

        Ref<Engine::Button> Button;
        Ref<Engine::CanvasGroup> CanvasGroup;  ///< The page, with its `UpgradesTab`.
    };

    void Start() override;
    void Update() override;
    void OnShow() override;
    void OnHide() override;

    void SetUpTabs();
    void OnShowClick();
    void OnCloseClick();
    void ResetUpgrades();

    Ref<Sprite> _normaSprite;
    Ref<Sprite> _selectedSprite;
    Ref<Engine::CanvasGroup> _tabsGroup;
    std::vector<TabEntry> _tabs;
    Ref<Button> _showButton;
    Ref<TextBase> _skillPoints;
    Ref<Image> _skillPointsIcon;
    int _spblinkCount = 8;
    float _spBlinkDuration = 0.03f;
    Ref<Engine::CanvasGroup> _buttonsGroup;  ///< Hidden while this is open.
    Ref<UpgradeDescription> _description;
    Ref<Button> _resetSp;
    Ref<SPResetConfirmation> _resetConfirmation;

    Ref<UpgradeManager> _upgrades;
    int _currentTab = -1;
    Tween _blink;
};

}  // namespace Quorvil
