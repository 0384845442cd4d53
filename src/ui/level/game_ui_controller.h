#pragma once

#include "core/context/i_service.h"
#include "ui/level/game_ui_state.h"
#include "ui/views/view_manager.h"

namespace Engine {
class Camera;
}

namespace Quorvil {

class GameManager;
class QVPlayer;
class SaveManager;
struct StartDialogue;

/// The level's panel, which holds its views. It keeps its place in front of the head, and turns with the head only
/// once that has turned well away from it.
class GameUIController : public VIewManager<GameUIState>, public IService {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    /// Puts the panel straight ahead at once.
    void ResetView();
    /// Fades the whole panel in real time, or when forced sets it to `endAlpha` at once.
    void FadeAll(float startAlpha, float endAlpha, float duration, bool force);
    /// Fades the panel and the world out, and then calls `leave`. From here on neither a click nor the pause toggle
    /// can call it off.
    void FadeOutAndLeave(const Tracked* owner, std::function<void()> leave);
    bool IsLeaving() const { return _leaving; }
    void SetCamera(Camera* camera);
    /// Metres from the head.
    float UIDistance() const { return _uiDistance; }

    void ForceShow();
    void ForceHide();
    void CheckCanvasGroup();

private:
    void Update() override;
    void LateUpdate() override;
    void OnStartDialogue(const StartDialogue& event);
    void OnPause();
    void OnResume();
    float HeadYaw() const;
    void SetUIAngle(float angle);
    Routine Recentre();
    Routine FadeRoutine(float startAlpha, float endAlpha, float duration);

    float _uiDistance = 1.5f;
    Ref<CanvasGroup> _group;
    Ref<QVPlayer> _player;
    Ref<GameManager> _game;
    Ref<SaveManager> _saveManager;
    float _currentAngle = 0;  ///< The yaw at which the panel stands.
    RoutineHandle _recentring;
    RoutineHandle _fade;
    GameUIState _lastState = GameUIState::Dialogue;  ///< What the pause interrupted.
    bool _leaving = false;
};

}  // namespace Quorvil
