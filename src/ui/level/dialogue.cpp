/*
 * Declares which fields the dialogue assets read: a Dialogue holds entries, and each entry refers
 * to a character.
 */
#include "ui/level/dialogue.h"

#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/canvas/sprite.h"

namespace Quorvil {

REGISTER_TYPE(Character);
REGISTER_TYPE(Dialogue);

void Character::Describe(Fields& fields) {
    fields.Required("Icon", Icon);
    fields.Required("Name", Name);
    fields.Optional("SubtitlesColor", SubtitlesColor);
    fields.Optional("Pitch", Pitch).Positive();
}

void DialogueEntry::Describe(Fields& fields) {
    // An entry may come without a speaker or a recording, but not without text.
    fields.Optional("Character", Character);
    fields.Required("Text", Text);
    fields.Optional("Audio", Audio);
}

void Dialogue::Describe(Fields& fields) {
    fields.Optional("Entries", Entries);
}

}  // namespace Quorvil
