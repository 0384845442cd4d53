#pragma once

#include <vector>

#include "core/prelude.h"

namespace Engine {
class CanvasGroup;
class Sprite;
}  // namespace Engine

namespace Quorvil {

/// A tab: its click shows some panels, hides others, and highlights it among its fellows.
class PanelSwitchButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Select();
    void Deselect();

    std::vector<Ref<CanvasGroup>> PanelsToEnable;
    std::vector<Ref<CanvasGroup>> PanelsToDisable;
    std::vector<Ref<PanelSwitchButton>> ButtonsToDeselect;
    Ref<Sprite> Highlighted;
    Ref<Sprite> Normal;

private:
    void Start() override;
    void OnClick();
};

}  // namespace Quorvil
