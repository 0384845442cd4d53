/*
 * Fills the panel of a picked mission and leads on to the level, to the leaderboard or back to the
 * map. Show keeps the mission in _data, takes input from the map and hides the other buttons.
 * OnHide forgets the mission and restores the buttons, while the map gets its input back in
 * OnBack. LoadLevel starts the fade and leaves the loading to a routine.
 */
#include "ui/missions/mission_info.h"

#include "core/audio/qv_audio.h"
#include "core/content/level_data.h"
#include "core/context/qv_project_context.h"
#include "core/save/save_manager.h"
#include "core/scenes/scene_loader.h"
#include "core/scenes/vr_fader.h"
#include "engine/assets/fields.h"
#include "engine/assets/preferences.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "ui/missions/leader_board_view.h"
#include "ui/missions/mission_picture.h"
#include "ui/missions/missions_screen_controller.h"
#include "ui/views/ui_extensions.h"

namespace Quorvil {

REGISTER_TYPE(MissionInfo);

void MissionInfo::Describe(Fields& fields) {
    fields.Required("LevelTitle", _levelTitle);
    fields.Required("Name", _name);
    fields.Required("Description", _description);
    fields.Required("Start", _start);
    fields.Required("Close", _close);
    fields.Required("MapGroup", _mapGroup);
    fields.Required("Screenshot", _screenshot);
    fields.Required("Picture", _picture);
    fields.Required("Stars", _stars);
    fields.Required("StarOn", _starOn);
    fields.Required("StaOff", _staOff);
    fields.Required("ButtonsGroup", _buttonsGroup);
    fields.Required("UpgradesButtonParticles", _upgradesButtonParticles);
    fields.Required("LeaderBoardButton", _leaderBoardButton);
    fields.Required("Leaderboard", _leaderboard);
    fields.Optional("Normal", _normal);
    fields.Optional("Selected", _selected);
    fields.Optional("BtnImages", _btnImages);
}

void MissionInfo::Initialize() {
    _close->Clicked.Subscribe(this, &MissionInfo::OnBack);
    _start->Clicked.Subscribe(this, &MissionInfo::LoadLevel);
    _leaderBoardButton->Clicked.Subscribe(this, &MissionInfo::OpenLeaderboard);
    // The index is captured by value, so each button keeps its own number once the loop has ended.
    // An empty list subscribes nothing.
    for (int i = 0; i < std::ssize(_btnImages); ++i)
        _btnImages[i]->Object().Require<Button>().Clicked.Subscribe(this, [this, i] { SelectDifficulty(i); });
}

void MissionInfo::Show(LevelData& data) {
    _data = &data;
    UIExtensions::SetTakesInput(*_mapGroup, false);
    _name->SetText(
        fmt::format("{0} {1} - {2}", _levelTitle.GetLocalizedText(), data.Number(), data.Name.GetLocalizedText()));
    _description->SetText(data.Description.GetLocalizedText());
    _screenshot->SetSprite(data.Screenshot);
    // Without a screenshot this image is switched off, and a picture made from the scene is shown
    // instead.
    _screenshot->SetEnabled(data.Screenshot != nullptr);
    if (!data.Screenshot) _picture->Show(data.SceneToLoad);
    BaseView::Show();
    ShowStars(QVProjectContext::Resolve<SaveManager>()->RatingForLevel(data.Number()));
    _leaderBoardButton->Object().SetActive(data.SceneToLoad != Missions::SceneName(Missions::Tutorial));

    UIExtensions::ForceHide(*_buttonsGroup);
    // Has to be read before the particles are switched off below, because RestoreButtons puts back
    // the state found here.
    _wasParticlesEnabled = _upgradesButtonParticles->IsActiveSelf();
    Log::Info("{}", _wasParticlesEnabled ? "True" : "False");
    _upgradesButtonParticles->SetActive(false);
}

void MissionInfo::ShowStars(int rating) {
    // Star 0 is already lit at a rating of 0, so a rating of 1 lights stars 0 and 1. A negative
    // rating lights none.
    for (int star = 0; star < std::ssize(_stars); ++star) _stars[star]->SetSprite(star <= rating ? _starOn : _staOff);
}

void MissionInfo::OpenLeaderboard() {
    // Comes before Hide, since OnHide clears the _data that is read here.
    _leaderboard->Setup(Missions::SceneName(_data->Number()));
    _leaderboard->Show();
    Hide();
    Open = false;  // Or the back key could bring the map out from under the leaderboard.
}

void MissionInfo::OnBack() {
    Hide();
    UIExtensions::SetTakesInput(*_mapGroup, true);
    // OnHide calls this as well; running it twice gives the same result, since both runs use the
    // same remembered state.
    RestoreButtons();
}

void MissionInfo::OnHide() {
    _data = nullptr;
    RestoreButtons();
}

void MissionInfo::RestoreButtons() {
    UIExtensions::ForceShow(*_buttonsGroup);
    _upgradesButtonParticles->SetActive(_wasParticlesEnabled);
}

void MissionInfo::LoadLevel() {
    // _data is null before the first Show and again after OnHide, and then there is no scene to
    // load.
    if (!_data) return Log::Info("No level data");
    QVAudio::PlayClick();
    VRFader::FadeOut();
    MissionsScreenController::FadeOut();
    Run(LoadWhenDark());
}

Routine MissionInfo::LoadWhenDark() {
    // The load waits for the length of the fade, so that the scene changes in the dark.
    co_await RealSeconds(VRFader::FadeDuration());
    SceneLoader::Load(_data->SceneToLoad, true, 0);
}

void MissionInfo::SelectDifficulty(int index) {
    QVAudio::PlayClick();
    for (int i = 0; i < std::ssize(_btnImages); ++i) _btnImages[i]->SetSprite(i == index ? _selected : _normal);
    Preferences::SetInt(DifficultyKey, index);
    // The board depends on the scene alone, so every difficulty asks for the same one. With no
    // mission shown, only the choice is stored.
    if (_data) _leaderboard->Setup(_data->SceneToLoad);
}

}  // namespace Quorvil
