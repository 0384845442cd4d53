#pragma once

#include "tutorial/tutorial_stage.h"

namespace Quorvil {

class Platform;

/// Shows the base and teaches building. It leaves selling and upgrading switched off.
class BuildingStage : public TutorialStage {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnEnd() override { HideMarkers(); }

private:
    Routine Teach();
    void HideMarkers();
    /// Makes the pad take clicks or not. Either way its menu offers only building.
    void OpenPad(bool open);

    Ref<SceneObject> _platformMarker;
    Ref<SceneObject> _baseMarker;
    Ref<Platform> _platform;
    float _exitDelay = 2;
};

}  // namespace Quorvil
