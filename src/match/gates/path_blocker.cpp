/*
 * Runs a gate that the player pays to close or open. A click opens the tower menu for it, and
 * TryBlock asks for the switch. Closing first puts the navigation cut in place and has the routes
 * checked with it, and the answer arrives in OnRoutesChecked. SwitchRoutine then takes the money,
 * plays the movement and the locks, and asks for the lines to be recalculated. _state,
 * _changingState and _canTry together decide whether the cut is on and whether a new request is
 * accepted.
 */
#include "match/gates/path_blocker.h"

#include "core/audio/music_container.h"
#include "core/audio/qv_audio.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/events/events.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "engine/motion/animator.h"
#include "engine/navigation/nav_cut.h"
#include "engine/render/camera.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/scene/world.h"
#include "match/developer/debug_label.h"
#include "match/game_manager.h"
#include "match/rig/qv_player.h"
#include "match/routes/spawner_seeker.h"
#include "match/upgrades/upgrade_graph.h"
#include "match/upgrades/upgrade_manager.h"
#include "player/face_camera.h"
#include "ui/overlays/overlays_manager.h"
#include "ui/towers/tower_menu.h"

namespace Quorvil {
namespace {

constexpr PropertyId Cutoff{"_Cutoff"};
constexpr float LampPulseSpeed = 1.5f;

}  // namespace

void PathBlocker::Describe(Fields& fields) {
    fields.Optional("Debugtext", Debugtext);
    fields.Required("Icon", Icon);
    fields.Optional("Cost", _cost).NotNegative();
    fields.Required("Duration", _duration).Positive();
    // AnimateLocks divides by this, so it must not be zero.
    fields.Optional("LocksAnimationDuration", _locksAnimationDuration).Positive();
    fields.Optional("Lamps", _lamps);
    fields.Optional("Locks", _locks);
    fields.Required("Selector", _selector);
    fields.Optional("SelectorHoverColor", _selectorHoverColor);
    fields.Optional("SelectedColor", _selectedColor);
    fields.Optional("NotBoughtColor", _notBoughtColor);
    fields.Optional("BoughtColor", _boughtColor);
    fields.Optional("BlinkColor", _blinkColor);
    fields.Required("Block", _block);
}

void PathBlocker::Start() {
    _gameManager = QVSceneContext::Resolve<GameManager>();
    _towerMenu = QVSceneContext::Resolve<TowerMenu>();
    KeepOnlyForDebugging(Debugtext);
    RefreshUpgrades();
    RefreshCut();
    SetLocks(0);
    _selector->SetEnabled(false);
}

// Sets the price and the duration of later switches. The price loses its fraction, so 37.5 becomes
// 37. Despite its name, _speed holds seconds, and a smaller value means a faster gate.
void PathBlocker::RefreshUpgrades() {
    auto& upgrades = *QVProjectContext::Resolve<UpgradeManager>();
    auto& graph = Assets::Load<UpgradeGraph>("Data/Upgrades/Base/PathBlocker");
    _realCost = TruncateToInt(upgrades.GetAmount(graph, Effect::CostReduction, static_cast<float>(_cost), true));
    _speed = upgrades.GetAmount(graph, Effect::Speed, _duration, true);
}

void PathBlocker::Update() {
    if (_changingState || (_hover && IsWithinReach(*QVSceneContext::Resolve<QVPlayer>()))) {
        SetColor(Lerp(Colors::White, _blinkColor, PingPong(Time::Now() * LampPulseSpeed, 1)));
    } else {
        SetColor(_state ? _boughtColor : _notBoughtColor);
    }

    // The menu does not tell the gate when it closes or turns to something else, so this is
    // checked in each update.
    if (_shown && _towerMenu->CurrentBlocker() != this) {
        _shown = false;
        _selector->SetEnabled(false);
    }

    if (Debugtext) {
        FaceCamera(Debugtext->Object());
        Debugtext->SetText(fmt::format("Cost: {} \nSpeed: {}", _realCost, _speed));
    }
}

bool PathBlocker::IsWithinReach(const Component& viewer) const {
    return Distance(Position(), viewer.Position()) < _towerMenu->DistanceToClose;
}

void PathBlocker::OnEnter() {
    _hover = true;
    // While the menu is open for this gate, the selected color must not give way to the hover
    // color.
    if (!_shown) ShowSelector(_selectorHoverColor);
}

void PathBlocker::OnClick() {
    // The reach of a click is measured from the camera, while the blinking in Update goes by the
    // player's position.
    if (!IsWithinReach(*Camera::Main())) return;
    _towerMenu->ShowBlocker(*this, Icon, _realCost);
    _shown = true;
    ShowSelector(_selectedColor);
}

void PathBlocker::OnExit() {
    _hover = false;
    if (!_shown) _selector->SetEnabled(false);
}

void PathBlocker::TryBlock() {
    if (IsBusy()) return;
    if (_state) {
        // Opening cannot cut off a route, so the money is the one thing to check.
        if (CheckFunds()) Switch();
        return;
    }
    // With _canTry off, RefreshCut switches the cut on while the gate is still open, so the routes
    // are tried as if it were closed. It also makes the gate busy until the answer comes.
    _canTry = false;
    RefreshCut();
    Scenes::Find<SpawnerSeeker>()->CannAllSpawnersReach(this, [this](bool reachable) { OnRoutesChecked(reachable); });
}

void PathBlocker::OnRoutesChecked(bool reachable) {
    if (!reachable) {
        Log::Info("PAth not found");
        QVAudio::PlaySfx(MusicContainer::Instance().BlockerError, Position());
    } else if (CheckFunds()) {
        // Switch has to come before _canTry is set again. By then _state is true and RefreshCut
        // leaves the cut on, whereas after a refusal it takes it off.
        Switch();
    }
    _canTry = true;
    RefreshCut();
}

bool PathBlocker::CheckFunds() const {
    const bool enough = _gameManager->Money.Value() >= _realCost;
    if (!enough) Events::Fire<InsufficientFunds>();
    return enough;
}

void PathBlocker::Set(bool state) {
    if (!_changingState) Run(SwitchRoutine(state));
}

Routine PathBlocker::SwitchRoutine(bool state) {
    _changingState = true;
    // Set at the start of the movement, so IsClosed already gives the new state while the gate
    // still moves.
    _state = state;
    _gameManager->AddMoney(-_realCost);
    QVSceneContext::Resolve<OverlaysManager>()->ShowMoney(Position(), -_realCost);
    StartMoving(state);
    // The locks take up the end of the switch: with _speed at 1 and locks of 0.5 seconds, the gate
    // waits 0.5 and then animates them for 0.5.
    co_await Seconds(_speed - _locksAnimationDuration);
    co_await AnimateLocks(state);

    // For an opening gate this is where the cut comes off. The lines are recalculated a frame
    // later, once it has changed.
    RefreshCut();
    co_await NextFrame();
    _gameManager->RecalculateLines.Emit();
    _changingState = false;
}

void PathBlocker::StartMoving(bool closing) {
    const MusicContainer& sounds = MusicContainer::Instance();
    // An upgrade that brings a switch from 1 second to 0.5 gives a pace of 2, so the animation and
    // the pitch run at double speed.
    const float pace = _duration / _speed;
    QVAudio::PlaySfx(closing ? sounds.BlockerClose : sounds.BlockerOpen, Position());
    // A gate's own source is only made ready, for an animation that wants to play it.
    if (auto* source = Object().Get<AudioSource>()) {
        (closing ? sounds.BlockerOpen : sounds.BlockerClose).ApplyTo(*source);
        source->SetPitch(pace);
    }
    auto& animator = Object().Require<Animator>();
    animator.SetTrigger(closing ? "Close" : "Open");
    animator.Speed = pace;
}

Routine PathBlocker::AnimateLocks(bool state) {
    for (float progress = 0; progress < 1; progress += Time::Delta() / _locksAnimationDuration) {
        SetLocks(state ? progress : 1 - progress);
        co_await NextFrame();
    }
    // The loop stops before it shows the end value, so locks that open would otherwise stay
    // faintly visible and enabled.
    SetLocks(state ? 1 : 0);
}

// The cut stays on without a break from the check until the gate has opened again. Any other gate's check therefore
// counts a closing gate as closed, and no two can seal a route between them.
void PathBlocker::RefreshCut() {
    _block->SetEnabled(_state || !_canTry);
}

void PathBlocker::ShowSelector(Color color) {
    _selector->SetEnabled(true);
    _selector->Tint = color;
}

void PathBlocker::SetLocks(float shown) {
    for (Renderer* lock : _locks) {
        lock->Block().SetFloat(Cutoff, shown);
        lock->SetEnabled(shown > 0);
    }
}

void PathBlocker::SetColor(Color color) {
    for (Renderer* lamp : _lamps) lamp->Block().SetColor(Properties::EmissionColor, color);
}

REGISTER_TYPE(PathBlocker);

}  // namespace Quorvil
