#pragma once

#include "core/localization/localized_string.h"
#include "core/prelude.h"

namespace Engine {
class Button;
class TextBase;
}  // namespace Engine

namespace Quorvil {

class UpgradeButton;
class UpgradesTab;

/// Describes the selected node, and either sells it or says why not.
class UpgradeDescription : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the page's own texts.
    void Setup(const UpgradesTab& tab);
    void Set(UpgradeButton& button);
    void Refresh();
    /// Forgets the node, but leaves the texts.
    void Clear();

    /// The one described, or nothing.
    UpgradeButton* Button() const { return _button; }

private:
    void Awake() override;

    void HideStates();
    void Buy();

    Ref<TextBase> _name;
    Ref<TextBase> _description;
    Ref<TextBase> _opensAt;
    Ref<TextBase> _bought;
    Ref<TextBase> _locked;
    Ref<TextBase> _cost;
    Ref<Engine::Button> _buy;
    Ref<SceneObject> _costRoot;
    LocalizedString _opensAtText;  ///< "{0}" stands for the mission.

    Ref<UpgradeButton> _button;
};

}  // namespace Quorvil
