/*
 * Enables every ControllerHints found in the scenes and later disables just those it found,
 * skipping any reference that has since become null.
 */
#include "ui/settings/controller_labels.h"

#include "engine/scene/scenes.h"
#include "player/hints/controller_hints.h"

namespace Quorvil {

void ControllerLabels::Show() {
    _hints = Scenes::FindAll<ControllerHints>();
    for (const Ref<ControllerHints>& hints : _hints) hints->EnableAll();
}

void ControllerLabels::Hide() {
    for (const Ref<ControllerHints>& hints : std::exchange(_hints, {})) {
        if (hints) hints->DisableAll();
    }
}

}  // namespace Quorvil
