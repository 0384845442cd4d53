/*
 * Ties a card's id, picture and texts to required data fields, and can give the card a new id.
 */
#include "core/content/hint.h"

#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/canvas/sprite.h"

namespace Quorvil {

REGISTER_TYPE(Hint);

void Hint::Describe(Fields& fields) {
    fields.Required("Id", Id);
    fields.Required("Image", Image);
    fields.Required("Title", Title);
    fields.Required("Name", Name);
    fields.Required("Description", Description);
}

void Hint::GenerateId() {
    // Replaces any earlier id, so a save that remembered the old one no longer recognises the
    // card.
    Id = Random::Guid();
}

}  // namespace Quorvil
