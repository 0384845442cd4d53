#pragma once

#include "tutorial/tutorial_stage.h"

namespace Quorvil {

/// Teaches the gun and the start button, and sees the first wave through. It leaves the superweapons switched off.
class FightingStage : public TutorialStage {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Routine Teach();
    void EndWave();

    Ref<SceneObject> _tunnelHighlight;
    float _exitDelay = 2;
};

}  // namespace Quorvil
