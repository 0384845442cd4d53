/*
 * Manages the main menu's views, and sets itself up as soon as it starts.
 */
#pragma once

#include "ui/main_menu/main_menu_state.h"
#include "ui/views/view_manager.h"

namespace Quorvil {

class MainMenuController : public VIewManager<MainMenuState> {
public:
    void Initialize() override;

private:
    void Start() override { Initialize(); }
};

}  // namespace Quorvil
