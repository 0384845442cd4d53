#pragma once

#include <vector>

#include "core/execution_order.h"
#include "core/localization/language.h"
#include "ui/main_menu/screen_music.h"

namespace Engine {
class Button;
class RectTransform;
class ScrollView;
class TextBase;
}  // namespace Engine

namespace Quorvil {

class FirstUpgradeGuide;
class MissionButton;
class MissionInfo;
class UpgradeScreen;

/// Runs the missions map: its music, its scrolling, and the opening of the newest mission.
class MissionsScreenController : public Component {
public:
    /// Fades out the music of the running map.
    static void FadeOut();

    void Describe(Fields& fields) override;
    void Validate() const override;

    void StartFade();
    void ExitFade() { _music.FadeOut(); }
    void RefreshButtons();
    /// Always starts from the left end.
    Routine SmoothScrollTo(float position);
    void SetUpgradesHighlight(bool state);

    // Developers' tools. The first two act on `LevelToOpen`.
    void ScrollTo();
    void OpenLevel();
    void FillPositions();

    Ref<RectTransform> Root;  ///< The scrolled content. The nodes below it stand for the missions, in order.
    Ref<MissionInfo> Info;
    Ref<Button> MainMenu;
    Ref<Quorvil::UpgradeScreen> UpgradeScreen;
    float NonVRScrollingSpeed = 1;  ///< The share of the map that a held key scrolls in a second.
    float ScrollDuration = 2;
    int LevelToOpen = 0;

private:
    static inline Ref<MissionsScreenController> Instance;

    int Order() const override { return ExecutionOrder::Controllers; }
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override { ExitFade(); }

    void GoToMainMenu();
    Routine StartRoutine();
    Routine GuideFirstUpgrade();
    /// Draws the line to a mission, and then opens it.
    Routine Unlock(int mission, float fillSeconds);
    void SetFont(Language language);

    Ref<FirstUpgradeGuide> _guide;
    std::vector<Ref<MissionButton>> _buttons;
    std::vector<Ref<TextBase>> _texts;
    Ref<ScrollView> _scrollView;
    ScreenMusic _music;
};

}  // namespace Quorvil
