#pragma once

#include "tutorial/tutorial_stage.h"

namespace Quorvil {

/// Only speaks its three texts, and asks for nothing.
class FinalStage : public TutorialStage {
public:
    void OnStart() override { Run(Speak()); }

private:
    Routine Speak();
};

}  // namespace Quorvil
