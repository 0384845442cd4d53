/*
 * Carries the player from one scene to the next behind a tip. `Load` leaves the scene's name with
 * `SceneLoader` and opens the loading scene, where `Start` runs `LoadingSteps`. The steps go
 * strictly in turn: the tip is shown and given time to be read, the level loads in the background,
 * and a press fades the screen out. Only then may the loaded scene take over.
 */
#include "ui/loading/loading_screen_manager.h"

#include "core/scenes/scene_loader.h"
#include "core/scenes/vr_fader.h"
#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "player/ui_player.h"
#include "ui/views/ui_extensions.h"

namespace Quorvil {

namespace {

constexpr float ScreenFadeInSeconds = 1;
constexpr float FadeOutSeconds = 0.3f;
constexpr float ShortestRead = 1;
constexpr float LongestRead = 2;
/// Where the player is taken when the scene cannot be loaded.
constexpr const char* FallbackScene = "MainMenu";

}  // namespace

REGISTER_TYPE(LoadingScreenManager);

void LoadingScreenManager::Load(std::string scene) {
    // The name must be stored before the loading scene opens, since the manager there reads it
    // back in `LoadingSteps`.
    SceneLoader::SetLevelToLoad(std::move(scene));
    Scenes::Load(SceneLoader::LoadingScene);
}

void LoadingScreenManager::Describe(Fields& fields) {
    fields.Required("TipText", TipText);
    fields.Required("LoadingCircle", LoadingCircle);
    fields.Required("TapToContinue", TapToContinue);
    fields.Required("Loading", Loading);
    fields.Required("Tips", Tips).NotEmpty();
}

void LoadingScreenManager::Start() {
    if (!Graphics::AreShadersWarm()) Graphics::WarmUpShaders();
    Run(LoadingSteps());
}

Routine LoadingScreenManager::LoadingSteps() {
    co_await ShowTip();
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(SceneLoader::LevelToLoad());
    // Waits for either outcome. Watching the progress alone could wait forever on a load that has
    // failed.
    co_await Until([&] { return load->HasFailed() || load->Progress() >= SceneLoad::Ready; });
    if (load->HasFailed()) {
        Scenes::Load(FallbackScene);
        co_return;
    }
    co_await WaitForPlayer();
    load->AllowActivation();
}

Routine LoadingScreenManager::ShowTip() {
    // Starts fully faded, so that the labels are switched and the tip is picked out of sight.
    VRFader::Instance()->SetFadeLevel(1);
    co_await Frames(3);
    Extensions::Show(*Loading, true);
    Extensions::Show(*TapToContinue, false);
    TipText->SetText(Random::Pick(Tips).GetLocalizedText());
    co_await VRFader::Instance()->Fade(1, 0, ScreenFadeInSeconds);
    co_await Frames(2);
    // One to two seconds more with the tip in clear view, before the load has even begun.
    co_await Seconds(Random::Range(ShortestRead, LongestRead));
}

Routine LoadingScreenManager::WaitForPlayer() {
    Extensions::Show(*LoadingCircle, false);
    Extensions::Show(*TapToContinue, true);
    Extensions::Show(*Loading, false);
    const Ref player = Scenes::Find<UIPlayer>();
    // Either hand will do.
    co_await Until([&] { return player->AnyLeft() || player->AnyRight(); });
    co_await VRFader::Instance()->Fade(0, 1, FadeOutSeconds);
    VRFader::Instance()->SetFadeLevel(1);
    // Holds the dark for another 0.3 seconds after the fade, so the scenes do not change in view.
    co_await Seconds(FadeOutSeconds);
}

}  // namespace Quorvil
