/*
 * Registers the group and describes its three optional fields, with alpha ranging from 0 to 1.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/assets/fields.h"

namespace Engine {

REGISTER_TYPE(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("Alpha", Alpha).Range(0, 1);
    fields.Optional("Interactable", Interactable);
    fields.Optional("BlocksRaycasts", BlocksRaycasts);
}

}  // namespace Engine
