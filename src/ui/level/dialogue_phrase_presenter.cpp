/*
 * Fills one speaker box with a name and a portrait, while the phrase is written from outside
 * through the public Text.
 */
#include "ui/level/dialogue_phrase_presenter.h"

#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace Quorvil {

REGISTER_TYPE(DialoguePhrasePresenter);

void DialoguePhrasePresenter::Describe(Fields& fields) {
    fields.Required("Name", Name);
    fields.Required("Text", Text);
    fields.Required("Avatar", Avatar);
}

void DialoguePhrasePresenter::SetSpeaker(Sprite* icon, std::string_view name) {
    Avatar->SetSprite(icon);
    // The next speaker with an icon switches the image on again.
    Avatar->SetEnabled(icon != nullptr);
    Name->SetText(name);
}

}  // namespace Quorvil
