/*
 * Steps through the stages in list order: start one, wait for its Finished flag, end it, go on.
 * Nothing begins until the VR check is over, and the speaker's name is set before the first stage
 * can show it.
 */
#include "tutorial/tutorial_controller.h"

#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/localization/localization_manager.h"
#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/scene/world.h"
#include "match/game_manager.h"
#include "tutorial/tutorial_stage.h"
#include "ui/level/dialogue_view.h"
#include "ui/level/game_ui_controller.h"

namespace Quorvil {

REGISTER_TYPE(TutorialController);

void TutorialController::Describe(Fields& fields) {
    fields.Required("CharacterIcon", CharacterIcon);
    fields.Required("CharacterName", CharacterName);
    fields.Optional("StartFrom", StartFrom).NotNegative();
    fields.Optional("Stages", Stages);
}

void TutorialController::ChangeLanguage(Language language) {
    const Ref panel = QVSceneContext::Resolve<GameUIController>();
    panel->GetView<DialogueView>(GameUIState::Dialogue)->SetCharacter(CharacterIcon, CharacterName.GetText(language));
}

Routine TutorialController::RunStages() {
    co_await Until([] { return QVProjectContext::IsVRCheckFinished(); });
    Log::Info("Start");
    // The subscription reports later changes, so the current language is applied by hand first.
    ChangeLanguage(LocalizationManager::CurrentLanguage());
    LocalizationManager::LanguageChanged().Subscribe(this, &TutorialController::ChangeLanguage);

    const Ref game = QVSceneContext::Resolve<GameManager>();
    // In the editor a StartFrom of 2 skips stages 0 and 1 altogether, OnEnd included; one past the
    // list runs none.
    for (std::size_t i = World::IsEditor() ? StartFrom : 0; i < Stages.size(); ++i) {
        const Ref<TutorialStage> stage = Stages[i];
        stage->OnStart();
        co_await Until([&] { return stage->Finished() && !game->Paused; });
        stage->OnEnd();
    }
}

}  // namespace Quorvil
