/*
 * Moves the rig by teleporting and turning. While the game is in play, Update lets one hand at a
 * time aim: the start claims `_aimingHand`, holding redraws the arc, and the release teleports if
 * the aim was valid. Snap turns arrive through the input events bound in Setup, smooth ones from
 * the thumbstick in Update. Teleports and turns are reckoned from the camera, as the head can
 * stand away from the rig's origin.
 */
#include "match/rig/qv_player_movement.h"

#include "combat/towers/math_utils.h"
#include "core/audio/music_container.h"
#include "core/audio/qv_audio.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/routines/coroutine_runner.h"
#include "core/save/save_manager.h"
#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "match/game_manager.h"
#include "match/rig/qv_player.h"
#include "player/controller_line.h"
#include "ui/level/game_ui_controller.h"

namespace Quorvil {
namespace {

constexpr float FloorHeight = 0.05f;
constexpr float TeleportDelay = 0.2f;
constexpr float EffectSeconds = 1;
constexpr float WideSnap = 45;
constexpr float NarrowSnap = 30;

}  // namespace

void QVPlayerMovement::Describe(Fields& fields) {
    fields.Required("TeleportMask", _teleportMask);
    fields.Required("TeleportEffect", _teleportEffect);
    fields.Required("TeleportMarker", _teleportMarker);
    fields.Required("Line", _line);
    fields.Required("Circle", _circle);
    fields.Required("NormalColor", _normalColor);
    fields.Required("InvalidColor", _invalidColor);
    fields.Optional("Segments", _segments).Range(2, Infinity);
    fields.Optional("ArcHeight", _arcHeight);
}

void QVPlayerMovement::Setup(IInput& input, SceneObject& rig, SceneObject& camera) {
    _input = &input;
    _transform = &rig;
    _camera = &camera;
    _gameUI = QVSceneContext::Resolve<GameUIController>();
    _player = QVSceneContext::Resolve<QVPlayer>();
    _game = QVSceneContext::Resolve<GameManager>();
    _save = QVProjectContext::Resolve<SaveManager>();
    input.RotateLeft.Subscribe(this, [this] { RotatePlayer(false); });
    input.RotateRight.Subscribe(this, [this] { RotatePlayer(true); });

    rig.SetPosition({rig.Position().x, FloorHeight, rig.Position().z});
    // Only the renderer goes. The object itself is still needed for its height, read next, and is
    // switched on and off with the aim.
    if (auto* areaRenderer = _game->TpMesh->Get<MeshRenderer>()) areaRenderer->Destroy();
    _planeHeight = _game->TpMesh->Position().y;

    // These mark places in the world, and must not follow the rig.
    for (SceneObject* mark : {&_line->Object(), _teleportMarker.Get(), _teleportEffect.Get()}) {
        mark->SetActive(false);
        mark->SetParent(nullptr);
        mark->SetPose(Vectors::Zero, NoRotation);
    }
    // UpdateLine writes by index up to `_segments`, so the vector must have exactly that size
    // before the first aim.
    _linePoints.assign(_segments, Vectors::Zero);
    _line->SetPoints(_linePoints);
}

void QVPlayerMovement::Update() {
    // A pause or the end of play drops an aim in progress without teleporting.
    if (_game->Paused || !_game->IsInPlay()) return SetAimingHand(Hand::None);

    if (_save->Settings.Teleport) {
        UpdateHand(Hand::Left, _input->TeleportStartLeft(), _input->TeleportPressedLeft(), _input->TeleportEndLeft());
        UpdateHand(Hand::Right, _input->TeleportStartRight(), _input->TeleportPressedRight(),
                   _input->TeleportEndRight());
    }
    if (_save->Settings.Rotation == Settings::SmoothTurning) {
        const float tilt = OVRInput::Get(OVRInput::Axis2D::PrimaryThumbstick, OVRInput::Controller::RTouch).x;
        // At a tilt of 0.5 and the default 25 degrees a second this turns 12.5 degrees each
        // second. A negative tilt turns the other way.
        if (tilt != 0) TurnAboutHead(tilt * Time::Delta() * _player->SmoothRotationSpeed);
    }
}

void QVPlayerMovement::UpdateHand(Hand hand, bool started, bool held, bool ended) {
    ControllerLine& laser = hand == Hand::Left ? _player->SelectLine() : _player->ShipLine();
    if (started && _aimingHand == Hand::None) {
        SetAimingHand(hand);
        laser.SetActive(false, true);
    }
    // Past this point only the hand that claimed the aim goes on. The other hand's start is
    // ignored until the aim is over.
    if (_aimingHand != hand) return;

    if (held) {
        CheckTeleport(laser.Object());
        UpdateLine(laser.CurrentOrigin());
        _teleportMarker->SetPosition(_pointToTeleport);
        return;
    }
    SetAimingHand(Hand::None);
    laser.SetActive(true, true);
    // Letting go over a spot that the mask does not allow just ends the aim.
    if (!ended || !_valid) return;
    TeleportPlayer({_pointToTeleport.x, _transform->Position().y, _pointToTeleport.z});
    if (hand == Hand::Right) _gameUI->ResetView();
}

void QVPlayerMovement::SetAimingHand(Hand hand) {
    _aimingHand = hand;
    for (SceneObject* shown : {_game->TpMesh.Get(), _teleportMarker.Get(), &_line->Object()}) {
        shown->SetActive(hand != Hand::None);
    }
}

void QVPlayerMovement::CheckTeleport(const SceneObject& from) {
    const Ray ray = from.ForwardRay();
    const auto hit = Physics::Raycast(ray, Infinity, _teleportMask);
    _valid = hit.has_value();
    if (hit) {
        _pointToTeleport = hit->Point;
        return;
    }
    const float drop = _planeHeight - ray.Origin.y;
    // With no hit, the arc still ends where the ray meets the plane's height. The product is
    // positive only if the plane lies ahead: from 1.5 above it with a direction y of -0.5, drop is
    // -1.5 and the distance 3. A level ray gives 0 and a ray pointing away a negative product, so
    // neither reaches the division.
    _pointToTeleport = drop * ray.Direction.y > 0 ? ray.At(drop / ray.Direction.y) : InvalidVector3;
}

void QVPlayerMovement::UpdateLine(const SceneObject& from) {
    // An aim that never meets the plane has no end point to draw to, so the line is hidden and its
    // points are left alone.
    _line->SetEnabled(_pointToTeleport != InvalidVector3);
    if (!_line->IsEnabled()) return;

    const Vec3 start = from.Position();
    // The inner control points are the two ends raised by this much. Between level ends a cubic
    // curve peaks at three quarters of it, so an arc height of 2 rises 1.5.
    const Vec3 lift = Vectors::Up * _arcHeight;
    for (int i = 0; i < _segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(_segments);
        _linePoints[i] =
            MathUtils::CalculateBezierPoint(t, start, start + lift, _pointToTeleport + lift, _pointToTeleport);
    }
    _circle->Tint = _valid ? _normalColor : _invalidColor;
    _line->SetColor(_circle->Tint);
    _line->SetPoints(_linePoints);
}

void QVPlayerMovement::TeleportPlayer(Vec3 point) {
    // The routine lasts about 1.2 seconds, the delay plus the effect. A request in that time is
    // dropped, together with its sound.
    if (_teleport.IsRunning()) return;
    _teleport = CoroutineRunner::Start(this, Teleport(point));
    QVAudio::PlaySfx(MusicContainer::Instance().PlayerTeleportSound);
}

Routine QVPlayerMovement::Teleport(Vec3 point) {
    co_await Seconds(TeleportDelay);
    // Shifts the rig by the way from head to target, so that the head and not the rig's origin
    // arrives there. With the head at x = 1, the rig at x = 0 and the target at x = 5, the rig
    // moves to x = 4.
    _transform->SetPosition(_transform->Position() + Flat(point - _camera->Position()));
    _gameUI->ResetView();

    // Read after the move, so the effect appears at the head's new place.
    _teleportEffect->SetPosition(Flat(_camera->Position()));
    _teleportEffect->SetActive(true);
    co_await Seconds(EffectSeconds);
    _teleportEffect->SetActive(false);
}

float QVPlayerMovement::RotationAngle() const {
    const int setting = _save->Settings.Rotation;
    if (setting == 0) return WideSnap;
    return setting == 1 ? NarrowSnap : 0;
}

void QVPlayerMovement::RotatePlayer(bool right) {
    // Smooth turning is done in Update, so snap events are ignored then. A second snap also waits
    // for no one: it is dropped while the first still runs.
    if (_save->Settings.Rotation == Settings::SmoothTurning || _turn.IsRunning()) return;
    _turn = CoroutineRunner::Start(this, Turn(right ? RotationAngle() : -RotationAngle()));
    QVAudio::PlaySfx(MusicContainer::Instance().PlayerRotateSound);
}

Routine QVPlayerMovement::Turn(float angle) {
    if (_save->Settings.SmoothRotation) {
        const auto step = [this] { return Time::Delta() / _player->SmoothRotationDuration; };
        for (float progress = 0; progress < 1; progress += step()) {
            // With the default 0.5 seconds and frames of 0.01, each step is 0.02, so a turn of 45
            // degrees advances 0.9 a frame for about 50 frames.
            TurnAboutHead(angle * step());
            co_await NextFrame();
        }
    } else {
        TurnAboutHead(angle);
    }
    _gameUI->ResetView();
    // Keeps the routine running until the next frame even for an instant turn, so that a second
    // request in the same frame is refused.
    co_await NextFrame();
}

void QVPlayerMovement::TurnAboutHead(float angle) {
    // Turning about the head keeps the player on the spot. About the rig's origin, the view would
    // swing sideways whenever the head is away from it.
    _transform->RotateAround(Flat(_camera->Position()), Vectors::Up, angle);
}

}  // namespace Quorvil
