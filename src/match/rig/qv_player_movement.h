#pragma once

#include <vector>

#include "core/prelude.h"
#include "player/hand.h"

namespace Engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace Engine

namespace Quorvil {

class ControllerLine;
class GameManager;
class GameUIController;
class IInput;
class QVPlayer;
class SaveManager;

/// Teleports the level's rig along an arc from either hand, and turns it in snaps or smoothly.
class QVPlayerMovement : public Tracked {
public:
    /// Where the aim is while it meets no ground at all.
    static inline const Vec3 InvalidVector3{-9999};

    void Describe(Fields& fields);

    void Setup(IInput& input, SceneObject& rig, SceneObject& camera);
    void Update();

    /// Brings the head above the point. Ignored while a teleport runs.
    void TeleportPlayer(Vec3 point);
    /// One snap turn. Ignored while another runs, and when turning is smooth.
    void RotatePlayer(bool right);
    float RotationAngle() const;

private:
    void UpdateHand(Hand hand, bool started, bool held, bool ended);
    /// `Hand::None` ends the aim.
    void SetAimingHand(Hand hand);
    void CheckTeleport(const SceneObject& from);
    void UpdateLine(const SceneObject& from);
    Routine Teleport(Vec3 point);
    Routine Turn(float angle);
    void TurnAboutHead(float angle);

    LayerMask _teleportMask;
    Ref<SceneObject> _teleportEffect;
    Ref<SceneObject> _teleportMarker;
    Ref<LineRenderer> _line;
    Ref<SpriteRenderer> _circle;
    Color _normalColor;
    Color _invalidColor;
    int _segments = 10;
    float _arcHeight = 1;

    Ref<IInput> _input;
    Ref<SceneObject> _transform;
    Ref<SceneObject> _camera;
    Ref<GameUIController> _gameUI;
    Ref<QVPlayer> _player;
    Ref<GameManager> _game;
    Ref<SaveManager> _save;

    Hand _aimingHand = Hand::None;  ///< The first to start keeps the aim until it lets go.
    Vec3 _pointToTeleport = InvalidVector3;
    bool _valid = false;
    float _planeHeight = 0;  ///< Where an aim that misses the teleport area is shown.
    std::vector<Vec3> _linePoints;
    RoutineHandle _teleport;
    RoutineHandle _turn;
};

}  // namespace Quorvil
