/*
 * Sets up the views, and only then enters the main panel.
 */
#include "ui/main_menu/main_menu_controller.h"

namespace Quorvil {

REGISTER_TYPE(MainMenuController);

void MainMenuController::Initialize() {
    Setup();
    Set(MainMenuState::Main, false);
}

}  // namespace Quorvil
