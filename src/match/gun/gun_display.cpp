/*
 * Puts the match's figures and the gun's energy on texts and bars, reading them from GameManager
 * and ShipController. Initialize stores both and picks one of two paths. Normally LateUpdate calls
 * ShowValues in each frame; with _glitch set, the Glitch routine calls it once per flash instead,
 * and LateUpdate is left with the health trail and the colours. Nothing is drawn before
 * Initialize, since both paths read through the stored pointers.
 */
#include "match/gun/gun_display.h"

#include "core/events/events.h"
#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/motion/tweens.h"
#include "engine/scene/world.h"
#include "match/developer/debug_label.h"
#include "match/game_manager.h"
#include "match/gun/ship_controller.h"

namespace Quorvil {
namespace {

constexpr float HealthTrailSeconds = 15;  ///< For the whole bar.
constexpr float MoneyBlinkShare = 1.0f / 3;

}  // namespace

void GunDisplay::Describe(Fields& fields) {
    fields.Required("Root", _root);
    fields.Required("Wave", Wave);
    fields.Required("HackProgress", HackProgress);
    fields.Required("FarmProgress", FarmProgress);
    fields.Required("Money", Money);
    fields.Optional("InsufficientFundsColor", InsufficientFundsColor);
    fields.Required("CooldownBar", CooldownBar);
    fields.Optional("EmissionColor", EmissionColor);
    fields.Optional("OverheatColor", OverheatColor);
    fields.Optional("MinEmission", MinEmission);
    fields.Optional("MaxEmission", MaxEmission);
    fields.Required("HealthBar", HealthBar);
    fields.Required("HealthBackground", HealthBackground);
    fields.Required("HealEffect", HealEffect);
    fields.Optional("FullHpColor", FullHpColor);
    fields.Optional("LowHpColor", LowHpColor);
    fields.Required("UpgradeRequired", UpgradeRequired);
    fields.Optional("UpgradeRequiredBlinkDuration", UpgradeRequiredBlinkDuration).Positive();
    fields.Optional("BlinkCount", BlinkCount).Positive();
    fields.Optional("DroneDebugText", DroneDebugText);
    fields.Optional("Glitch", _glitch);
    fields.Optional("CharactersSet", _charactersSet);
    // A negative length would turn into a huge string size in NoiseText.
    fields.Optional("IndicatorsLength", _indicatorsLength).Positive();
    fields.Optional("ChanceToShowCorrectData", _chanceToShowCorrectData).Range(0, 1);
    fields.Optional("MaxEnabledTime", _maxEnabledTime).Positive();
    fields.Optional("MaxInterval", _maxInterval).Positive();
    fields.Optional("MaxLargeInterval", _maxLargeInterval).Positive();
    fields.Optional("LittleCyclesCount", _littleCyclesCount).Positive();
}

void GunDisplay::Initialize(ShipController& gun, GameManager& game) {
    _gun = &gun;
    _game = &game;
    KeepOnlyForDebugging(DroneDebugText);
    UpgradeRequired->Object().Parent()->SetActive(false);
    HealEffect->Object().SetActive(game.HealRate() > 0);

    // These routines go on while the gun is put away for a pause or a panel.
    if (_glitch) {
        // A glitching display shows the hack goal whatever the mode is, and returns before the
        // subscription below, so it does not blink the money.
        ShowOnly(*HackProgress);
        Routines::Run(this, Glitch());
        return;
    }
    ShowOnly(game.Mode == GameMode::Classic ? *Wave : game.Mode == GameMode::Farm ? *FarmProgress : *HackProgress);
    Events::Subscribe<InsufficientFunds>(this, [this] {
        // An event during a blink is dropped. A second BlinkMoney started then could read the
        // warning colour as the text's own and leave the text in it.
        if (!_moneyBlink.IsRunning()) _moneyBlink = Routines::Run(this, BlinkMoney());
    });
}

void GunDisplay::ShowOnly(const TextBase& goal) {
    // The goal is matched by address, so it must be one of these three or all of them go dark.
    for (TextBase* text : {Wave, HackProgress, FarmProgress}) text->Object().SetActive(text == &goal);
}

void GunDisplay::LateUpdate() {
    if (!_gun) return;
    if (!_glitch) ShowValues();
    const float trail = Time::Delta() / HealthTrailSeconds;
    // The step is a share of the whole bar, so a loss of 0.2 takes 0.2 * 15 = 3 seconds to trail
    // away.
    HealthBackground->SetFillAmount(MoveTowards(HealthBackground->FillAmount(), HealthBar->FillAmount(), trail));
    HealEffect->SetColor(HealthBar->GetColor());
    // With the default limits, a charge of 0.5 doubles the emission colour. Alpha is set back to 1
    // so that the factor changes brightness and not opacity.
    const Color glow = (EmissionColor * Lerp(MinEmission, MaxEmission, _charge)).WithAlpha(1);
    CooldownBar->SetColor(_gun->Overheat.Value() ? OverheatColor : glow);
}

// Texts this short are formatted without allocating, and setting an unchanged one costs nothing.
void GunDisplay::ShowValues() {
    const GameManager& game = *_game;
    Money->SetText(fmt::format("${}", game.Money.Value()));
    // Waves count from 0, so the first of ten reads "1 / 10".
    Wave->SetText(fmt::format("{} / {}", game.CurrentWave.Value() + 1, game.WaveCount));
    // Rounding up shows 0.3 as 1 %, so the first bit of progress is visible, but also 99.5 as 100
    // %.
    HackProgress->SetText(fmt::format("{} %", CeilToInt(game.HackProgress.Value() / game.HackValue * 100)));
    FarmProgress->SetText(fmt::format("{}", game.RequiredMoney));
    ShowHealth(static_cast<float>(game.Health) / static_cast<float>(game.StartHp));
    CooldownBar->SetFillAmount(_gun->CurrentEnergy.Value() / _gun->EnergyAmount());
}

void GunDisplay::ShowHealth(float share) {
    HealthBar->SetFillAmount(share);
    HealthBar->SetColor(Lerp(LowHpColor, FullHpColor, share));
}

void GunDisplay::BlinkUpgradeRequired() {
    const Ref notice = UpgradeRequired->Object().Parent();
    notice->SetActive(true);
    // Two tweens at once would both write the alpha, and the older one could hide the notice while
    // the newer still blinks.
    _noticeBlink.Stop();
    _noticeBlink = Tweens::To(this, 0.0f, 1.0f, UpgradeRequiredBlinkDuration,
                              [this](float alpha) { UpgradeRequired->SetAlpha(alpha); })
                       .PingPong(BlinkCount)
                       .OnComplete([notice] { notice->SetActive(false); });
}

Routine GunDisplay::BlinkMoney() {
    const Color own = Money->GetColor();
    co_await NextFrame();
    for (int i = 0; i < BlinkCount; ++i) {
        Money->SetColor(InsufficientFundsColor);
        // By default the warning colour lasts 3 / 3 = 1 second, and the text's own colour as long
        // before the next blink.
        co_await Seconds(UpgradeRequiredBlinkDuration * MoneyBlinkShare);
        Money->SetColor(own);
        co_await Seconds(UpgradeRequiredBlinkDuration * MoneyBlinkShare);
    }
}

Routine GunDisplay::Glitch() {
    _root->SetActive(false);
    while (true) {
        for (int flash = 0; flash < _littleCyclesCount; ++flash) {
            co_await Seconds(_random.Range(0.0f, _maxInterval));
            _root->SetActive(true);
            // The true values go in first and ShowNoise overwrites them. LateUpdate does not
            // refresh them here, so a flash keeps the same figures until it ends.
            ShowValues();
            if (_random.Value() <= _chanceToShowCorrectData) ShowNoise();
            co_await Seconds(_random.Range(0.0f, _maxEnabledTime));
            _root->SetActive(false);
        }
        // By default this is 0.5 to 1 second, and the random wait that opens the next round comes
        // on top of it.
        co_await Seconds(_random.Range(_maxLargeInterval / 2, _maxLargeInterval));
    }
}

void GunDisplay::ShowNoise() {
    ShowHealth(_random.Value());
    CooldownBar->SetFillAmount(_random.Value());
    Money->SetText(NoiseText());
    HackProgress->SetText(NoiseText());
}

std::string GunDisplay::NoiseText() {
    std::string text(_indicatorsLength, ' ');
    // Characters may repeat. The set must not be empty, because at() then throws.
    for (char& c : text) c = _charactersSet.at(_random.Range(0, static_cast<int>(_charactersSet.size())));
    return text;
}

REGISTER_TYPE(GunDisplay);

}  // namespace Quorvil
