/*
 * Steps the clock of a booted game past the delays of scene loads, to see which of two runs, what
 * the loading scene is told and that a failure leaves the loader free.
 */
#include "core/scenes/scene_loader.h"

#include "support/game_test.h"

namespace Quorvil {
namespace {

class SceneLoading : public GameTest {
protected:
    SceneLoading() {
        for (const char* scene : {"Scenes/First", "Scenes/Second", "Scenes/loading"}) WriteData(scene, "Children: {}");
        Boot();
    }
};

TEST_F(SceneLoading, OnlyTheFirstOfTwoLoadsRunsAndItEndsAPause) {
    // Paused first, so that the scale of 1 below can only come from Load.
    Time::SetScale(0);
    SceneLoader::Load("First", false, 0.5f);
    SceneLoader::Load("Second", false, 0);
    EXPECT_EQ(Time::Scale(), 1);
    // Short of the first load's 0.5 s; the next step passes it.
    StepSeconds(0.4f);
    EXPECT_NE(Scenes::ActiveName(), "First");
    StepSeconds(1);
    EXPECT_EQ(Scenes::ActiveName(), "First");
}

TEST_F(SceneLoading, TheLoadingSceneIsToldWhereToGo) {
    LoadScene("Cutscene", "Children: {Exit: {LoadOnEnable: {SceneName: Second}}}");
    StepSeconds(0.5f);
    EXPECT_EQ(Scenes::ActiveName(), "loading");
    EXPECT_EQ(SceneLoader::LevelToLoad(), "Second");

    Scenes::Load("First");
    // Reload goes by the active scene, First, not by Second, the last level asked for.
    SceneLoader::Reload();
    StepSeconds(0.5f);
    EXPECT_EQ(Scenes::ActiveName(), "loading");
    EXPECT_EQ(SceneLoader::LevelToLoad(), "First");
}

TEST_F(SceneLoading, AFailedLoadDoesNotBlockTheNext) {
    SceneLoader::Load("Nowhere", false, 0);
    StepSeconds(0.5f);
    EXPECT_TRUE(TakeError("Nowhere"));
    SceneLoader::Load("First", false, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(Scenes::ActiveName(), "First");
}

}  // namespace
}  // namespace Quorvil
