#include "core/context/qv_scene_context.h"
#include "engine/assets/type_registry.h"
#include "engine/canvas/off_screen_indicator.h"

namespace Quorvil {

/// What every level registers and creates as it wakes. A service that is being set up cannot resolve those after it.
class LevelServices : public Component, public IInstaller<QVSceneContext> {
public:
    void Install(QVSceneContext& context) override {
        context.RegisterFromScene<OffScreenIndicator>();

        if (const auto* help = Assets::TryLoad<SceneObject>("Prefabs/UI/ControlsHelp")) Instantiate(*help);
    }
};

REGISTER_TYPE(LevelServices);

}  // namespace Quorvil
