#pragma once

#include <string>

#include "core/prelude.h"

namespace Quorvil {

/// Changes scenes, one load at a time. A load sets the time scale back to 1 and outlives the scene that asked for it.
class SceneLoader {
public:
    static constexpr const char* LoadingScene = "loading";

    /// Ignored while another load runs. `delay` is in real time.
    static void Load(std::string name, bool loadingScreen, float delay);
    /// Loads the running scene anew, through the loading scene, even while another load runs.
    static void Reload();
    static bool IsLoading();

    /// What the loading scene loads next.
    static const std::string& LevelToLoad();
    static void SetLevelToLoad(std::string name);

private:
    static Routine Switch(std::string name, bool loadingScreen, float delay);
};

}  // namespace Quorvil
