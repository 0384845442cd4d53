/*
 * Works as one tab in a row of buttons: a click applies this button's own lists, and no selected
 * state is kept apart from the sprites. The object must carry both a Button and an Image.
 */
#include "ui/views/panel_switch_button.h"

#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/image.h"
#include "ui/views/ui_extensions.h"

namespace Quorvil {

REGISTER_TYPE(PanelSwitchButton);

void PanelSwitchButton::Describe(Fields& fields) {
    fields.Optional("PanelsToEnable", PanelsToEnable);
    fields.Optional("PanelsToDisable", PanelsToDisable);
    fields.Optional("ButtonsToDeselect", ButtonsToDeselect);
    fields.Required("Highlighted", Highlighted);
    fields.Required("Normal", Normal);
}

void PanelSwitchButton::Select() {
    Object().Require<Image>().SetSprite(Highlighted);
}

void PanelSwitchButton::Deselect() {
    Object().Require<Image>().SetSprite(Normal);
}

void PanelSwitchButton::Start() {
    Object().Require<Button>().Clicked.Subscribe(this, &PanelSwitchButton::OnClick);
}

void PanelSwitchButton::OnClick() {
    // Hiding comes first, so a panel in both lists ends up shown. Likewise Select comes last, so a
    // button that lists itself still ends highlighted.
    for (const Ref<CanvasGroup>& panel : PanelsToDisable) UIExtensions::ForceHide(*panel);
    for (const Ref<CanvasGroup>& panel : PanelsToEnable) UIExtensions::ForceShow(*panel);
    for (const Ref<PanelSwitchButton>& button : ButtonsToDeselect) button->Deselect();
    Select();
}

}  // namespace Quorvil
