/*
 * Declares the panel that opens the main menu, with its buttons and the fades of its music.
 */
#pragma once

#include "ui/main_menu/main_menu_state.h"
#include "ui/main_menu/screen_music.h"
#include "ui/views/labelled_view.h"

namespace Engine {
class Button;
class TextBase;
}  // namespace Engine

namespace Quorvil {

/// The main menu's first panel. It owns the menu's music.
class MainView : public LabelledView<MainMenuState> {
public:
    void Describe(Fields& fields) override;

    void StartFade();
    void ExitFade() { _music.FadeOut(); }

    Ref<Button> Play;
    Ref<Button> Settings;
    Ref<Button> Authors;
    Ref<Button> Exit;
    Ref<TextBase> Version;

private:
    void SetupListeners() override;
    // Covers a scene that ends by some other way than this panel's buttons. After `GoToMissions`
    // or `Quit` the music is already fading, and this call changes nothing.
    void OnDestroy() override { ExitFade(); }

    void GoToMissions();
    void GoTo(MainMenuState state);
    Routine Quit();

    ScreenMusic _music;
};

}  // namespace Quorvil
