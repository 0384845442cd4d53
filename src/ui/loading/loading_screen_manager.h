#pragma once

#include <string>
#include <vector>

#include "core/localization/localized_string.h"
#include "core/prelude.h"

namespace Engine {
class CanvasGroup;
class TextBase;
}  // namespace Engine

namespace Quorvil {

/// Runs the loading scene: shows a tip, loads `SceneLoader::LevelToLoad` and enters it at the press of any button.
class LoadingScreenManager : public Component {
public:
    /// Goes to the loading scene at once.
    static void Load(std::string scene);

    void Describe(Fields& fields) override;

    Ref<TextBase> TipText;
    Ref<CanvasGroup> LoadingCircle;
    Ref<CanvasGroup> TapToContinue;
    Ref<CanvasGroup> Loading;
    std::vector<LocalizedString> Tips;

private:
    void Start() override;

    Routine LoadingSteps();
    Routine ShowTip();
    Routine WaitForPlayer();
};

}  // namespace Quorvil
