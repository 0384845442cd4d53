#pragma once

#include <functional>

#include "core/localization/localized_string.h"
#include "core/prelude.h"
#include "engine/canvas/events/handlers.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class TextBase;
}  // namespace Engine

namespace Quorvil {

class Miner;
class PathBlocker;
class Platform;
class TowerBase;

/// One button of the tower menu. Each `Set` gives it a role and adds that role's action to its listeners.
class TowerBuildButton : public Component,
                         public PointerEnterHandler,
                         public PointerExitHandler,
                         public PointerClickHandler {
public:
    void Describe(Fields& fields) override;

    /// `index` is the tower kind's id.
    void SetTower(const TowerBase& tower, Platform& platform, int index);
    void SetUpgrade(Platform& platform, Sprite* icon);
    void SetSell(Platform& platform, Sprite* icon);
    void SetBlocker(PathBlocker& blocker, Sprite* icon, int cost, std::string_view title);
    /// Its action is the only listener.
    void SetMiner(Miner& miner, Sprite* icon, std::function<void()> action, std::string_view title, int cost);

    void ResetListeners();
    void AddListener(const Tracked* owner, std::function<void()> callback);
    void UpdateText(std::string_view text);
    Button& Control() const;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    LocalizedString SellTitle;
    LocalizedString UpgradeTitle;
    Ref<Image> Icon;
    Ref<TextBase> Price;
    Ref<TextBase> Title;  ///< Shared by all the buttons: names the one that is pointed at.

private:
    void Fill(Sprite* icon, std::string_view price, std::string_view title, bool interactable);

    std::string _title;
};

}  // namespace Quorvil
