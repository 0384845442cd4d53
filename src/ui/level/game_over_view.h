#pragma once

#include <vector>

#include "ui/level/game_view.h"

namespace Engine {
class AudioSource;
class Button;
class Image;
class TextBase;
}  // namespace Engine

namespace Quorvil {

class GameManager;
class Music;

/// Shows how the level ended, records a win, and leads out of the level.
class GameOverView : public GameView {
public:
    void Describe(Fields& fields) override;

    /// `rating` is 0 for one star. Only the first call for a won game records it and counts the score up.
    void UpdatePresenter(bool win, int rating, int points, int skillPoints);
    Routine CountPoints(int rating, int points, int skillPoints);
    void DisableCountSound();

private:
    void Initialize() override;
    void SetupListeners() override;
    void Update() override;
    void OnBack() override;
    void OnDisable() override { DisableCountSound(); }
    void RecordWin(int rating, int points);
    Routine CountUp(Ref<TextBase> text, int total);
    void LeaveFor(std::string scene);

    Ref<SceneObject> _missionComplete;
    Ref<SceneObject> _missionFailed;
    Ref<TextBase> _pointsText;
    Ref<TextBase> _skillPointsText;
    std::vector<Ref<Image>> _rating;
    Ref<Button> _menuCompleteButton;
    Ref<Button> _menuFailedButton;
    Ref<Button> _restartButton;
    float _countDuration = 1.5f;  ///< Seconds of game time, like the next.
    float _starDelay = 0.5f;

    Ref<GameManager> _game;
    Ref<Music> _music;
    Ref<AudioSource> _source;  ///< Borrowed while the count runs.
    bool _win = false;
    bool _recorded = false;
};

}  // namespace Quorvil
