/*
 * Offers the ways on from a paused game. Play unpauses at once, while restart and exit share one
 * path: `OfferToLeave` hands the exit view an action and shows that view. Only a confirmation
 * there starts the fade, after which the creeps are cleared and, a short delay later, the scene
 * changes.
 */
#include "ui/level/pause_view.h"

#include "core/audio/qv_audio.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/routines/coroutine_runner.h"
#include "core/scenes/scene_loader.h"
#include "engine/assets/type_registry.h"
#include "engine/canvas/controls/button.h"
#include "match/game_manager.h"
#include "match/spawning/creep_factory.h"
#include "match/spawning/spawner.h"
#include "ui/level/exit_view.h"
#include "ui/level/game_ui_controller.h"

namespace Quorvil {

namespace {

constexpr float RestartDelay = 0.5f;
constexpr float ExitDelay = 0.1f;

}  // namespace

REGISTER_TYPE(PauseView);

void PauseView::Describe(Fields& fields) {
    GameView::Describe(fields);
    fields.Required("Play", _play);
    fields.Required("Settings", _settings);
    fields.Required("Restart", _restart);
    fields.Required("Exit", _exit);
}

void PauseView::SetupListeners() {
    for (Button* button : {_play.Get(), _settings.Get(), _restart.Get(), _exit.Get()}) {
        button->Clicked.Subscribe(this, &QVAudio::PlayClick);
    }
    _play->Clicked.Subscribe(this, &PauseView::OnBack);
    _settings->Clicked.Subscribe(this, [this] { Set(GameUIState::Settings); });
    _restart->Clicked.Subscribe(this, [this] { OfferToLeave(RestartDelay, &SceneLoader::Reload); });
    _exit->Clicked.Subscribe(this,
                             [this] { OfferToLeave(ExitDelay, [] { SceneLoader::Load("Missions", false, 0); }); });
}

void PauseView::OnBack() {
    QVSceneContext::Resolve<GameManager>()->Unpause();
}

void PauseView::OfferToLeave(float delay, std::function<void()> changeScene) {
    // Holds copies of the delay and the action, since it runs long after this call has returned.
    const auto afterFade = [this, delay, changeScene] {
        StopCreeps();
        CoroutineRunner::RunIn(this, delay, changeScene, true);
    };
    // Restart and exit use the same exit view, so each offer sets its own action before the view
    // is shown.
    Panel().GetView<ExitView>(GameUIState::Exit)->SetConfirmation([this, afterFade] {
        QVAudio::PlayClick();
        Panel().FadeOutAndLeave(this, afterFade);
    });
    Set(GameUIState::Exit);
}

void PauseView::StopCreeps() {
    // Removes the creeps already out. Stopping the spawners as well keeps new ones from taking
    // their place.
    QVProjectContext::Resolve<CreepFactory>()->DespawnAll();
    for (const Ref<Spawner>& spawner : QVSceneContext::Resolve<GameManager>()->Spawners()) spawner->StopSpawn();
}

}  // namespace Quorvil
