/*
 * Runs a scene change as a routine on the CoroutineRunner's instance, with the busy flag and the
 * next level's name kept in state that belongs to the world.
 */
#include "core/scenes/scene_loader.h"

#include "core/routines/coroutine_runner.h"

namespace Quorvil {
namespace {

struct LoaderState {
    bool Loading = false;
    std::string LevelToLoad = "MainMenu";
};

LoaderState& State() {
    return World::Get<LoaderState>();
}

}  // namespace

void SceneLoader::Load(std::string name, bool loadingScreen, float delay) {
    // The flag is taken before the routine starts, so a request made during another one's delay is
    // dropped too.
    if (std::exchange(State().Loading, true)) return;
    CoroutineRunner::Start(CoroutineRunner::Instance(), Switch(std::move(name), loadingScreen, delay));
}

void SceneLoader::Reload() {
    CoroutineRunner::Start(CoroutineRunner::Instance(), Switch(Scenes::ActiveName(), true, 0));
}

bool SceneLoader::IsLoading() {
    return State().Loading;
}

const std::string& SceneLoader::LevelToLoad() {
    return State().LevelToLoad;
}

void SceneLoader::SetLevelToLoad(std::string name) {
    State().LevelToLoad = std::move(name);
}

Routine SceneLoader::Switch(std::string name, bool loadingScreen, float delay) {
    Time::SetScale(1);
    co_await RealSeconds(delay);

    // For "Level3", LevelToLoad becomes "Level3" and `name` becomes "loading", which is then the
    // scene loaded below.
    if (loadingScreen) SetLevelToLoad(std::exchange(name, LoadingScene));
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(name);
    // A failure must end the wait as well, or Loading would stay true and Load would ignore later
    // requests.
    co_await Until([&] { return load->Progress() >= SceneLoad::Ready || load->HasFailed(); });
    load->AllowActivation();
    State().Loading = false;
}

}  // namespace Quorvil
