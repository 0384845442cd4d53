/*
 * A menu panel with a single way out: its button and the inherited back request both end in
 * `GoBack`.
 */
#pragma once

#include "ui/main_menu/main_menu_state.h"
#include "ui/views/labelled_view.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Quorvil {

class AuthorsView : public LabelledView<MainMenuState> {
public:
    void Describe(Fields& fields) override;
    void GoBack();

    Ref<Button> Back;

private:
    void SetupListeners() override;
    void OnShow() override;
    void OnBack() override { GoBack(); }
};

}  // namespace Quorvil
