/*
 * Steps through a list of hint cards with a single button. Setting the hints shows the first card,
 * and OnClose turns to the next or, after the last, goes to the return state and runs the
 * callback. A change of language redraws the current card.
 */
#include "ui/level/hint_view.h"

#include "core/content/hint.h"
#include "core/localization/localization_manager.h"
#include "engine/assets/type_registry.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/timers.h"

namespace Quorvil {

namespace {

/// Real seconds, so that a double click does not turn two cards.
constexpr float RearmDelay = 0.1f;

}  // namespace

REGISTER_TYPE(HintView);

void HintView::Describe(Fields& fields) {
    GameView::Describe(fields);
    fields.Required("Title", _title);
    fields.Required("Name", _name);
    fields.Required("Description", _description);
    fields.Required("Image", _image);
    fields.Required("Close", _close);
}

void HintView::Set(std::vector<Ref<Hint>> hints) {
    if (hints.empty()) throw std::invalid_argument("There are no hint cards to show");
    _hints = std::move(hints);
    _current = 0;
    ShowCard();
}

void HintView::Set(Hint* hint) {
    Set(std::vector<Ref<Hint>>{hint});
}

void HintView::Initialize() {
    LocalizationManager::LanguageChanged().Subscribe(this, &HintView::ShowCard);
}

void HintView::SetupListeners() {
    _close->Clicked.Subscribe(this, &HintView::OnClose);
}

void HintView::ShowCard() {
    const Hint* hint = CurrentHint();
    // The language can change before there are hints to show.
    if (!hint) return;
    _title->SetText(hint->Title.GetLocalizedText());
    _name->SetText(hint->Name.GetLocalizedText());
    _description->SetText(hint->Description.GetLocalizedText());
    _image->SetSprite(hint->Image);
}

void HintView::OnClose() {
    // Taking the flag blocks further clicks until the timer sets it again.
    if (!std::exchange(_canClose, false)) return;
    Timers::AfterReal(this, RearmDelay, [this] { _canClose = true; });
    // With three cards, the first two clicks turn the card and the third leaves.
    if (_current + 1 < _hints.size()) {
        ++_current;
        ShowCard();
        return;
    }
    Set(_returnTo);
    // Emptied before the call, so it runs once and may itself set up a new callback.
    if (const auto callback = std::exchange(_callback, nullptr)) callback();
}

}  // namespace Quorvil
