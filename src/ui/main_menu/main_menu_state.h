/*
 * Lists the states between which the main menu's views switch.
 */
#pragma once

namespace Quorvil {

enum class MainMenuState { Main, Settings, Authors, Controls, Exit, ConfirmReset };

}  // namespace Quorvil
