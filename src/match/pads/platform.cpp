/*
 * Shows the state of a build pad and answers the pointer. Entering fades the body and sets a flag
 * that Update reads to pulse the lamps, and a click from close enough opens the tower menu.
 * Jamming and freeing a tower switch it off and on and fade its tint together with its level
 * lamps. The pulse, the blink and the resets to white all write the same lamp colour, so the pulse
 * gives way to a blink or a build.
 */
#include "match/pads/platform.h"

#include "combat/towers/tower_base.h"
#include "core/audio/music_container.h"
#include "core/audio/qv_audio.h"
#include "core/context/qv_scene_context.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/tweens.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/sprite_renderer.h"
#include "match/game_manager.h"
#include "ui/overlays/overlays_manager.h"
#include "ui/towers/tower_menu.h"

// How a pad looks and answers the pointer. Building, upgrading and selling are in platform_building.cpp.
namespace Quorvil {
namespace {

constexpr float PulseSpeed = 1.5f;
constexpr float BodyFadeSeconds = 0.5f;
/// The rings are modelled with a radius of 5 m.
constexpr float RingScalePerMetre = 0.2f;

void ShowRing(SceneObject& ring, float radius) {
    ring.SetActive(true);
    // A radius of 5 gives a scale of 1, and a radius of 10 gives 2.
    ring.SetLocalScale(Vec3(radius * RingScalePerMetre));
}

}  // namespace

REGISTER_TYPE(Platform);

void Platform::Describe(Fields& fields) {
    fields.Required("Lamps", _lamps);
    fields.Required("Platform", _platform);
    fields.Required("MaxRangeIndicator", _maxRangeIndicator);
    fields.Required("MinRangeIndicator", _minRangeIndicator);
    fields.Required("Icon", _icon);
    fields.Optional("NormalBlinkDuration", _normalBlinkDuration).Positive();
    fields.Optional("HoverColor", _hoverColor);
    fields.Optional("PlatformNormalColor", _platformNormalColor);
    fields.Optional("PlatformSelectedColor", _platformSelectedColor);
    fields.Required("TowerLevelIndicators", _towerLevelIndicators).NotEmpty();
    fields.Required("TowerLevelColors", _towerLevelColors).NotEmpty();
    fields.Required("BuildEffect", BuildEffect);
    fields.Required("BuildEffectParticles", BuildEffectParticles);
    fields.Optional("BuildEffectDuration", BuildEffectDuration).Positive();
    fields.Required("SellEffect", SellEffect);
    fields.Optional("SellEffectDuration", SellEffectDuration).Positive();
    fields.Optional("UpgradeEffect", UpgradeEffect);
    fields.Optional("TowerDisabledColor", TowerDisabledColor);
    fields.Optional("TowerDisableDuration", TowerDisableDuration).NotNegative();
    fields.Optional("BlinksCount", BlinksCount).Positive();
    fields.Optional("BlinkColor", BlinkColor);
    fields.Optional("BlinkDuration", BlinkDuration).Positive();
}

void Platform::Start() {
    _gameManager = QVSceneContext::Resolve<GameManager>();
    _towerMenu = QVSceneContext::Resolve<TowerMenu>();
    _overlays = QVSceneContext::Resolve<OverlaysManager>();
    // The pad's own object must carry an audio source; the build sound is played on it.
    _source = &Object().Require<AudioSource>();

    SetEmission(Colors::White);
    _platform->Block().SetColor(Properties::Tint, _platformNormalColor);
    BuildEffect->SetActive(false);
    SellEffect->SetActive(false);
    if (UpgradeEffect) UpgradeEffect->SetActive(false);
    // Hiding is possible without a tower, while showing the lamps would ask the tower for its
    // colour.
    ShowLevelLamps(false);
}

void Platform::Update() {
    if (!_hover) return;
    // Moving out of menu range ends the hover even though the pointer is still on the pad. OnEnter
    // has to come again to restart it.
    if (DistanceToCamera() > _towerMenu->DistanceToClose) {
        _hover = false;
        SetEmission(Colors::White);
    } else if (!_blink.IsRunning() && !_building) {
        // PingPong climbs from 0 to the blink duration and falls back, and the division brings
        // that to a share from 0 to 1. With a duration of 1, 0.4 seconds gives 0.6 on the way up,
        // and 1 second gives 1.5, which folds back to 0.5.
        const float pulse = PingPong(Time::Now() * PulseSpeed, _normalBlinkDuration) / _normalBlinkDuration;
        SetEmission(Lerp(Colors::White, _hoverColor, pulse));
    }
}

void Platform::OnEnter() {
    if (!_gameManager->IsInPlay()) return;
    _hover = true;
    FadeBody(_platformSelectedColor);
}

void Platform::OnExit() {
    // Unlike OnEnter, this does not ask whether the game is in play, so a pad lit before play
    // stopped can still return to normal.
    _hover = false;
    SetEmission(Colors::White);
    FadeBody(_platformNormalColor);
}

void Platform::OnClick() {
    // A tower that is switched off, as a jammed one is, blocks the menu. An empty pad passes,
    // since there is no tower to ask.
    if (_building || (CurrentTower && !CurrentTower->IsEnabled()) || !_gameManager->IsInPlay()) return;
    if (DistanceToCamera() < _towerMenu->DistanceToClose) _towerMenu->Show(*this);
}

float Platform::DistanceToCamera() const {
    const Camera* camera = Camera::Main();
    // With no camera the distance is infinite, so the hover ends and the menu stays shut.
    return camera ? Distance(Position(), camera->Position()) : Infinity;
}

void Platform::SetEmission(Color color) {
    _lamps->Block().SetColor(Properties::Tint, color);
}

void Platform::FadeBody(Color to) {
    // The new fade starts from the colour now shown, so stopping the old one halfway causes no
    // jump.
    _bodyFade.Stop();
    _bodyFade =
        Tweens::To(this, _platform->Block().GetColor(Properties::Tint), to, BodyFadeSeconds, [this](Color tint) {
            _platform->Block().SetColor(Properties::Tint, tint);
        }).Ease(Easing::QuadOut);
}

void Platform::Blink() {
    // Repeated requests start the blink over instead of letting two tweens fight over the lamps.
    _blink.Stop();
    _blink = Tweens::To(this, Colors::White, BlinkColor, BlinkDuration, &Platform::SetEmission)
                 .PingPong(BlinksCount)
                 .OnComplete([this] { SetEmission(Colors::White); });
}

void Platform::ShowRangeIndicator(float maxRange, float minRange) {
    ShowRing(*_maxRangeIndicator, maxRange);
    if (minRange > 0) ShowRing(*_minRangeIndicator, minRange);
}

void Platform::HideRangeIndicator() {
    _maxRangeIndicator->SetActive(false);
    _minRangeIndicator->SetActive(false);
}

void Platform::TryDisable() {
    if (!CurrentTower) return;
    // Recorded on the pad as well as on the tower, because a tower is also switched off while it
    // is being built, upgraded or sold.
    _disabled = true;
    CurrentTower->SetEnabled(false);
    CurrentTower->StopSeek();
    CurrentTower->OnJammed();
    QVAudio::PlaySfx(MusicContainer::Instance().TowerDisabled, Position());
    _finish.SetEmission(false);
    // The tower and its lamps go to the same colour, which hides the level until the jam ends.
    FadeTower(TowerDisabledColor, TowerDisabledColor);
}

void Platform::TryEnable() {
    // During a build, upgrade or sale the tower is off for that reason, and switching it on here
    // would put it to work too early.
    if (_building || !CurrentTower) return;
    _disabled = false;
    CurrentTower->SetEnabled(true);
    CurrentTower->TryContinueSeek();
    QVAudio::PlaySfx(MusicContainer::Instance().TowerEnabled, Position());
    _finish.SetEmission(true);
    // White takes the tint off the tower, and the lamps return to the colour of its level.
    FadeTower(Colors::White, LevelColor());
}

void Platform::FadeTower(Color tint, Color lamps) {
    // Both old fades stop first, so freeing a tower while the jam is still fading in turns the
    // colours round from where they are.
    _tintFade.Stop();
    _lampsFade.Stop();
    _tintFade =
        Tweens::To(this, _finish.Tint(), tint, TowerDisableDuration, [this](Color now) { _finish.SetTint(now); });
    // The first lamp supplies the starting colour for all of them. That holds because the lamps
    // are always tinted together, here and in ShowLevelLamps.
    _lampsFade = Tweens::To(this, _towerLevelIndicators.front()->Tint, lamps, TowerDisableDuration, [this](Color now) {
        for (const Ref<SpriteRenderer>& lamp : _towerLevelIndicators) lamp->Tint = now;
    });
}

Color Platform::LevelColor() const {
    // Needs a tower on the pad. The lookup is checked and throws if the list has no colour for
    // this upgrade.
    return _towerLevelColors.at(CurrentTower->UpgradeId);
}

void Platform::ShowLevelLamps(bool shown) {
    for (const Ref<SpriteRenderer>& lamp : _towerLevelIndicators) {
        lamp->Object().SetActive(shown);
        if (shown) lamp->Tint = LevelColor();
    }
}

}  // namespace Quorvil
