/*
 * Ties a mission's texts, scene and picture to data fields; only the screenshot may be missing, so
 * its users must expect null.
 */
#include "core/content/level_data.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"

namespace Quorvil {

REGISTER_TYPE(LevelData);

void LevelData::Describe(Fields& fields) {
    fields.Required("Name", Name);
    fields.Required("Description", Description);
    fields.Required("SceneToLoad", SceneToLoad);
    fields.Optional("Screenshot", Screenshot);
}

}  // namespace Quorvil
