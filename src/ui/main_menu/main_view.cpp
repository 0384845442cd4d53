/*
 * Leads from the menu's first panel to the other panels, the missions or out of the game. The
 * music starts when the view is set up, and keeps playing while other panels are open. Both ways
 * of leaving the menu fade the picture and the music together.
 */
#include "ui/main_menu/main_view.h"

#include "core/audio/music_container.h"
#include "core/audio/qv_audio.h"
#include "core/scenes/scene_loader.h"
#include "core/scenes/vr_fader.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/world.h"
#include "ui/views/view_manager.h"

namespace Quorvil {

REGISTER_TYPE(MainView);

void MainView::Describe(Fields& fields) {
    LabelledView::Describe(fields);
    fields.Required("Play", Play);
    fields.Required("Settings", Settings);
    fields.Required("Authors", Authors);
    fields.Required("Exit", Exit);
    fields.Required("Version", Version);
}

void MainView::SetupListeners() {
    StartFade();
    Play->Clicked.Subscribe(this, &MainView::GoToMissions);
    Settings->Clicked.Subscribe(this, [this] { GoTo(MainMenuState::Settings); });
    Authors->Clicked.Subscribe(this, [this] { GoTo(MainMenuState::Authors); });
    Exit->Clicked.Subscribe(this, [this] { Run(Quit()); });
    Version->Object().SetActive(false);
}

void MainView::StartFade() {
    _music.FadeIn(this, MusicContainer::Instance().MainMenuMusic);
}

void MainView::GoToMissions() {
    QVAudio::PlayClick();
    VRFader::FadeOut();
    // The load is given the fade's own length, so that the scene does not change before the screen
    // is dark.
    SceneLoader::Load("Missions", false, VRFader::FadeDuration());
    ExitFade();
}

void MainView::GoTo(MainMenuState state) {
    QVAudio::PlayClick();
    Set(state);
}

// The screen darkens over one second, as long as the music takes to fade, and the game quits after
// that.
Routine MainView::Quit() {
    constexpr float QuitSeconds = 1;
    QVAudio::PlayClick();
    ExitFade();
    co_await VRFader::Instance()->Fade(0, 1, QuitSeconds);
    VRFader::Instance()->SetFadeLevel(1);  // The last frame is still drawn.
    World::Quit();
}

}  // namespace Quorvil
