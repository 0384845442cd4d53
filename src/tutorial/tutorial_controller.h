#pragma once

#include <vector>

#include "core/execution_order.h"
#include "core/localization/localized_string.h"
#include "core/prelude.h"

namespace Engine {
class Sprite;
}

namespace Quorvil {

class TutorialStage;

/// Runs the tutorial's stages one after another. Winning the level is left to them.
class TutorialController : public Component {
public:
    void Describe(Fields& fields) override;

    /// Names the speaker in that language.
    void ChangeLanguage(Language language);

    Ref<Sprite> CharacterIcon;
    LocalizedString CharacterName;
    int StartFrom = 0;  ///< The first stage in the editor mode. Players always begin with stage 0.
    std::vector<Ref<TutorialStage>> Stages;

private:
    int Order() const override { return ExecutionOrder::Controllers; }
    void Start() override { Run(RunStages()); }
    Routine RunStages();
};

}  // namespace Quorvil
