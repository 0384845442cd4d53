#pragma once

#include <cstdlib>

#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "support/world_test.h"

namespace Quorvil {

/// A world in which the real game can be booted, in English whatever the machine's language.
class GameTest : public WorldTest {
protected:
    GameTest() {
        setenv("LC_ALL", "C", 1);
        unsetenv("QUORVIL_STORE");
    }

    /// Runs the boot sequence, and the frame that chooses between headset and flat screen.
    void Boot() {
        QVProjectContext::Load();
        Step();
    }

    /// A service of the level or else of the project. Throws when there is none.
    template <class TService>
    static TService& Service() {
        TService* ofLevel = QVSceneContext::Resolve<TService>();
        return *Ref(ofLevel ? ofLevel : QVProjectContext::Resolve<TService>());
    }
};

}  // namespace Quorvil
