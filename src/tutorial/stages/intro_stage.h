#pragma once

#include "tutorial/tutorial_stage.h"

namespace Engine {
class BoxCollider;
}

namespace Quorvil {

/// Teaches teleporting. Any way of bringing the head into the marked area will do.
class IntroStage : public TutorialStage {
public:
    void Describe(Fields& fields) override;
    void OnStart() override { Run(Teach()); }
    void OnEnd() override;

private:
    Routine Teach();
    bool HasPlayerArrived() const;

    Ref<BoxCollider> _playerDetector;
    Ref<SceneObject> _teleportMarker;
};

}  // namespace Quorvil
