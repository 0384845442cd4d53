#pragma once

#include <vector>

#include "core/localization/localized_string.h"
#include "ui/views/base_view.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class TextBase;
}  // namespace Engine

namespace Quorvil {

class LeaderBoardView;
class LevelData;
class MissionPicture;

/// The details of the mission that was picked on the map, and the way into it.
class MissionInfo : public BaseView {
public:
    static constexpr std::string_view DifficultyKey = "qv_last_difficulty";

    void Describe(Fields& fields) override;

    void Show(LevelData& data);
    void LoadLevel();
    /// The choice is remembered, but no mission depends on it.
    void SelectDifficulty(int index);

private:
    void Initialize() override;
    void OnBack() override;
    void OnHide() override;

    void ShowStars(int rating);
    void OpenLeaderboard();
    void RestoreButtons();
    Routine LoadWhenDark();

    LocalizedString _levelTitle;
    Ref<TextBase> _name;
    Ref<TextBase> _description;
    Ref<Button> _start;
    Ref<Button> _close;
    Ref<Engine::CanvasGroup> _mapGroup;
    Ref<Image> _screenshot;
    Ref<MissionPicture> _picture;  ///< For a mission that has no screenshot.
    std::vector<Ref<Image>> _stars;
    Ref<Sprite> _starOn;
    Ref<Sprite> _staOff;
    Ref<Engine::CanvasGroup> _buttonsGroup;  ///< Hidden while this is open.
    Ref<SceneObject> _upgradesButtonParticles;
    Ref<Button> _leaderBoardButton;
    Ref<LeaderBoardView> _leaderboard;
    Ref<Sprite> _normal;
    Ref<Sprite> _selected;
    std::vector<Ref<Image>> _btnImages;  ///< Of the difficulty buttons, if the panel has any.

    Ref<LevelData> _data;
    bool _wasParticlesEnabled = false;
};

}  // namespace Quorvil
