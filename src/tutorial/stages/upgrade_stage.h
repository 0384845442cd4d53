#pragma once

#include "tutorial/tutorial_stage.h"

namespace Quorvil {

class Platform;

/// Teaches upgrading, on the tower of the building stage. Selling stays switched off.
class UpgradeStage : public TutorialStage {
public:
    void Describe(Fields& fields) override;
    void OnStart() override { Run(Teach()); }

private:
    Routine Teach();
    bool IsTowerUpgraded() const;

    Ref<Platform> _platform;
    float _exitDelay = 2;
};

}  // namespace Quorvil
