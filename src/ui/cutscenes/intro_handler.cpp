/*
 * Loads the main menu as soon as its object is enabled.
 */
#include "ui/cutscenes/intro_handler.h"

#include "engine/assets/type_registry.h"
#include "engine/scene/scenes.h"

namespace Quorvil {

REGISTER_TYPE(IntroHandler);

void IntroHandler::OnEnable() {
    Scenes::Load("MainMenu");
}

}  // namespace Quorvil
