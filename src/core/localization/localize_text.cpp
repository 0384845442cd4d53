/*
 * Writes the phrase in the current language into the object's text when enabled, at the start and
 * on each change of language.
 */
#include "core/localization/localize_text.h"

#include "core/localization/localization_manager.h"
#include "engine/assets/fields.h"
#include "engine/canvas/text.h"

namespace Quorvil {

REGISTER_TYPE(LocalizeText);

void LocalizeText::Describe(Fields& fields) {
    fields.Optional("Data", Data);
}

void LocalizeText::Refresh() {
    if (Data.IsEmpty()) return;
    // A `Text` is preferred. Without one the object must have a `RichText`.
    TextBase* plain = Object().Get<Text>();
    (plain ? *plain : Object().Require<RichText>()).SetText(Data.GetLocalizedText());
}

void LocalizeText::OnEnable() {
    LocalizationManager::LanguageChanged().Subscribe(this, &LocalizeText::Refresh);
    // Catches up with a change of language that came while it was disabled.
    Refresh();
}

void LocalizeText::OnDisable() {
    LocalizationManager::LanguageChanged().Unsubscribe(this);
}

}  // namespace Quorvil
