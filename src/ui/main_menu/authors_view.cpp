/*
 * Returns to the main panel with a click, and asks the store to open an achievement whenever the
 * panel is shown.
 */
#include "ui/main_menu/authors_view.h"

#include "core/audio/qv_audio.h"
#include "core/context/qv_project_context.h"
#include "core/store/i_store_provider.h"
#include "engine/canvas/controls/button.h"
#include "ui/views/view_manager.h"

namespace Quorvil {

REGISTER_TYPE(AuthorsView);

void AuthorsView::Describe(Fields& fields) {
    LabelledView::Describe(fields);
    fields.Required("Back", Back);
}

void AuthorsView::SetupListeners() {
    Back->Clicked.Subscribe(this, &AuthorsView::GoBack);
}

void AuthorsView::OnShow() {
    // Asked for at every show, with no check here of whether the player already has it.
    QVProjectContext::Resolve<IStoreProvider>()->OpenAchievement("NICE_TO_MEET_YOU");
}

void AuthorsView::GoBack() {
    QVAudio::PlayClick();
    Set(MainMenuState::Main);
}

}  // namespace Quorvil
