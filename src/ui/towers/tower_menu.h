#pragma once

#include <vector>

#include "core/context/i_service.h"
#include "core/localization/localized_string.h"
#include "core/prelude.h"
#include "engine/motion/tween.h"
#include "engine/scene/timers.h"

namespace Engine {
class Camera;
class CanvasGroup;
class Sprite;
}  // namespace Engine

namespace Quorvil {

class GameManager;
class Miner;
class PathBlocker;
class Platform;
class QVPlayer;
class TowerBuildButton;

/// The row of buttons that opens over a pad, a gate or a miner's site.
class TowerMenu : public Component, public IService {
public:
    /// The tutorial clears these. Each level's menu starts with both set.
    static bool CanUpgrade();
    static bool CanSell();
    static void SetCanUpgrade(bool can);
    static void SetCanSell(bool can);

    void Describe(Fields& fields) override;
    void Initialize() override;

    /// Offers the unlocked towers, or for a built tower its upgrade and sale.
    void Show(Platform& platform);
    void ShowBlocker(PathBlocker& blocker, Sprite* icon, int cost);
    /// A click leaves it to the miner to close the menu.
    void ShowMiner(Miner& miner, int cost, std::string_view title, Sprite* icon);
    void Hide();
    /// Applies `CanUpgrade` and `CanSell` to the tower that is shown.
    void RefreshButtons();
    void SetCamera(Camera* camera);

    /// Fully shown, and taking input.
    bool IsOpen() const { return _open; }
    PathBlocker* CurrentBlocker() const { return _currentBlocker; }
    /// From left to right; those that are not in use are inactive.
    const std::vector<Ref<TowerBuildButton>>& Buttons() const { return _buildButtons; }

    float DistanceToClose = 1;  ///< Metres from the player's rig.
    Ref<Sprite> SellIcon;
    Ref<Sprite> UpgradeIcon;

private:
    void LateUpdate() override;
    void FaceHead();
    bool MustClose() const;
    void Begin(Vec3 origin);
    void ForgetSite();
    TowerBuildButton& UseButton(int index);
    void OfferTowers(Platform& platform);
    void ShowTower(Platform& platform);
    void ShowFade();
    Tween FadeTo(float alpha, float seconds);

    LocalizedString _blockerTitle;
    float _designDistance = 1.5f;  ///< From further away than this the menu grows, so that it looks the same size.

    Ref<CanvasGroup> _group;
    std::vector<Ref<TowerBuildButton>> _buildButtons;
    Ref<QVPlayer> _player;
    Ref<GameManager> _game;
    Ref<Platform> _platform;  ///< Only while its built tower is shown.
    Ref<PathBlocker> _currentBlocker;
    Vec3 _designScale{1};
    Tween _fade;
    TimerHandle _closing;
    bool _open = false;
};

}  // namespace Quorvil
