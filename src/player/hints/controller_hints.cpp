/*
 * Makes a label for each entry from one shared prefab, hides them all, and from then on moves only
 * the active ones. Changes of visibility and language are passed on to the entries, which own the
 * views.
 */
#include "player/hints/controller_hints.h"

#include <algorithm>

#include "core/localization/localization_manager.h"
#include "engine/assets/fields.h"

namespace Quorvil {

REGISTER_TYPE(ControllerHints);

void ControllerHints::Describe(Fields& fields) {
    fields.Optional("Hints", Hints);
}

void ControllerHints::Awake() {
    const auto& prefab = Assets::Load<ControllerHintView>("Prefabs/UI/ControllerHint");
    // The views must exist before DisableAll, since SetShown ignores an entry without one and the
    // new label would stay as the prefab has it.
    for (HintEntry& hint : Hints) hint.CreateLine(prefab);
    DisableAll();
}

void ControllerHints::Start() {
    _languageChanges = LocalizationManager::LanguageChanged().Subscribe(this, &ControllerHints::LanguageUpdated);
}

// Late, so that a label is in its place in the very frame in which something shows it.
void ControllerHints::LateUpdate() {
    for (const HintEntry& hint : Hints) {
        if (hint.View() && hint.View()->IsActiveAndEnabled()) hint.UpdateLine();
    }
}

void ControllerHints::OnDisable() {
    _languageChanges.Cancel();
}

void ControllerHints::EnableAll() {
    for (const HintEntry& hint : Hints) hint.SetShown(true);
    LanguageUpdated();
}

void ControllerHints::DisableAll() {
    for (const HintEntry& hint : Hints) hint.SetShown(false);
}

void ControllerHints::Enable(Touch control) {
    LanguageUpdated();
    // With two entries for the same control, only the first is shown.
    const auto hint = std::ranges::find(Hints, control, &HintEntry::TouchInput);
    if (hint == Hints.end()) {
        Log::Info("Hint for control {} not found", EnumName(control));
        return;
    }
    hint->SetShown(true);
}

void ControllerHints::Pause() {
    _wasEnabled.clear();
    for (const HintEntry& hint : Hints) _wasEnabled.push_back(hint.IsShown());
    DisableAll();
}

void ControllerHints::Unpause() {
    // Without an earlier Pause the list is empty and nothing changes. States are matched by index,
    // so Hints must keep its order and size in between. A label enabled during the pause is hidden
    // again if it was hidden before.
    for (std::size_t i = 0; i < _wasEnabled.size(); ++i) Hints[i].SetShown(_wasEnabled[i]);
}

void ControllerHints::LanguageUpdated() const {
    for (const HintEntry& hint : Hints) hint.UpdateLanguage();
}

}  // namespace Quorvil
