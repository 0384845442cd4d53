/*
 * Plays one rising, fading number at a time. Each way of showing one fills in a `Flight` and ends
 * in `Launch`, which drops the flight before it; `LateUpdate` then ages the flight and has `Place`
 * work out position, size and colour from that age. A flight without a label means that the popup
 * is idle.
 */
#include "ui/overlays/money_overlay.h"

#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"

namespace Quorvil {

namespace {

constexpr float DamageRiseShare = 0.25f;
constexpr float DamageScale = 0.5f;

}  // namespace

REGISTER_TYPE(MoneyOverlay);

void MoneyOverlay::Describe(Fields& fields) {
    fields.Required("MoneyText", _moneyText);
    fields.Optional("SpText", _spText);
    fields.Optional("SpIcon", _spIcon);
    fields.Optional("DesignDistance", _designDistance).Positive();
    fields.Optional("Height", Height);
    fields.Optional("Duration", Duration).Positive();
    fields.Optional("IncomeColor", IncomeColor);
    fields.Optional("KilledWithDrone", KilledWithDrone);
    fields.Optional("ExpenseColor", ExpenseColor);
}

void MoneyOverlay::Init() {
    _flight = {};
    _moneyText->Object().SetActive(false);
    if (_spText) _spText->Object().SetActive(false);
}

void MoneyOverlay::Show(Vec3 position, int money, bool withDrone) {
    const Vec3 from = position == Vectors::Zero ? Position() : position;
    ShowAmount({.Tint = withDrone ? KilledWithDrone : IncomeColor, .From = from, .To = position + Vectors::Up * Height},
               money);
}

void MoneyOverlay::Show(SceneObject& anchor, int money) {
    ShowAmount({.Tint = IncomeColor, .Anchor = &anchor}, money);
}

void MoneyOverlay::ShowSP(Vec3 position, int sp) {
    Log::Info("SHow sp{}", sp);
    // Needs a popup whose `SpText` is set, because `Launch` uses the label unchecked.
    Launch({.Label = _spText, .Tint = _spColor, .From = position, .To = position + Vectors::Up * Height},
           std::to_string(sp));
}

void MoneyOverlay::ShowDamage(Vec3 position, float damage) {
    Launch({.Label = _moneyText, .Tint = ExpenseColor, .From = position, .Drifts = true, .Scale = DamageScale},
           std::to_string(RoundToInt(damage)));
}

void MoneyOverlay::Awake() {
    // Remembered now, since `Place` overwrites the label's colour as it fades.
    if (_spText) _spColor = _spText->GetColor();
}

void MoneyOverlay::LateUpdate() {
    if (!_flight.Label) return;
    // Age runs from 0 to 1: a frame of 0.02 seconds adds 0.01 when `Duration` is 2.
    _flight.Age += Time::Delta() / Duration;
    if (_flight.Age < 1) {
        Place();
    } else {
        Init();
    }
}

void MoneyOverlay::ShowAmount(Flight flight, int money) {
    flight.Label = _moneyText;
    // Zero and payments take this colour whatever tint the caller chose; -5 reads "$-5".
    if (money <= 0) flight.Tint = ExpenseColor;
    Launch(flight, fmt::format("${}", money));
}

void MoneyOverlay::Launch(Flight flight, std::string_view text) {
    // Hides both labels first, as the flight before may have used the other one.
    Init();
    _flight = flight;
    _flight.Label->SetText(text);
    _flight.Label->Object().SetActive(true);
    Place();
}

void MoneyOverlay::Place() {
    if (_flight.Anchor) {
        // Read again each time, so the number keeps up with a moving anchor.
        _flight.From = _flight.Anchor->Position();
        _flight.To = _flight.From + Vectors::Up * Height;
    }
    // At launch `Position()` is still the popup's old place, but an age of 0 makes the `Lerp`
    // return `From` exactly.
    if (_flight.Drifts) _flight.To = Position() + Vectors::Up * (Height * DamageRiseShare);
    const Vec3 position = Lerp(_flight.From, _flight.To, _flight.Age);
    const Camera* camera = Camera::Main();
    const Vec3 sight = camera ? position - camera->Position() : Vectors::Forward;
    Object().SetPose(position, LookRotation(sight));
    // By default a popup 3 metres away is doubled, while one nearer than 1.5 keeps its own scale.
    Object().SetLocalScale(Vec3(_flight.Scale * std::max(1.0f, Length(sight) / _designDistance)));

    const Color color = Lerp(_flight.Tint, Colors::Clear, _flight.Age);
    _flight.Label->SetColor(color);
    if (_spIcon) _spIcon->SetAlpha(color.a);
}

MoneyOverlay& MoneyOverlayPool::CreateInstance() {
    MoneyOverlay& popup = OverlayPool::CreateInstance();
    // A new copy must not show the template's texts before its first flight.
    popup.Init();
    return popup;
}

}  // namespace Quorvil
