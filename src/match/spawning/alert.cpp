/*
 * Shows, hides and recolours a spawner's sign by fading its icon, with the beam lit only while the
 * alert is active. The public calls either set the end state at once or pass a routine to Begin,
 * which keeps a single handle for the fade in progress. All fades work through one material value,
 * the visible share, from 0 to 1.
 */
#include "match/spawning/alert.h"

#include "engine/assets/fields.h"
#include "engine/render/renderer.h"

namespace Quorvil {
namespace {

const PropertyId VisibleShare("_Cutoff");
const PropertyId IconColor("_MainColor");

}  // namespace

REGISTER_TYPE(Alert);

void Alert::Describe(Fields& fields) {
    fields.Required("AlertIcon", _alertIcon);
    fields.Required("Beam", _beam);
    fields.Optional("DisabledColor", _disabledColor);
    fields.Optional("FadeDuration", _fadeDuration).Positive();
}

void Alert::Awake() {
    // Read before any recolouring, as SetColor overwrites this same property.
    _normalColor = _alertIcon->OwnMaterial().GetColor(IconColor);
}

void Alert::ForceEnable() {
    SetVisibleShare(1);
    _beam->SetActive(true);
    State = AlertState::Active;
}

void Alert::ForceDisable() {
    SetVisibleShare(0);
    _beam->SetActive(false);
    State = AlertState::Hidden;
}

void Alert::Enable(bool resetColor) {
    Begin(AlertState::Active, Appear(resetColor));
}

void Alert::Disable(bool resetColor) {
    Begin(AlertState::Hidden, Vanish(resetColor));
}

void Alert::ToActive(bool skipFirstFade) {
    Begin(AlertState::Active, Switch(true, skipFirstFade));
}

void Alert::ToInactive(bool skipFirstFade) {
    Begin(AlertState::Disabled, Switch(false, skipFirstFade));
}

// Stops the old routine first, or two fades would write the visible share in turn. State changes
// at once, not when the fade ends.
void Alert::Begin(AlertState state, Routine routine) {
    _routine.Stop();
    _routine = Run(std::move(routine));
    State = state;
}

Routine Alert::Appear(bool resetColor) {
    if (resetColor) SetColor(_normalColor);
    co_await Fade(0, 1);
    _beam->SetActive(true);
}

Routine Alert::Vanish(bool resetColor) {
    _beam->SetActive(false);
    co_await Fade(1, 0);
    if (resetColor) SetColor(_normalColor);
}

// The colour changes between the two fades, while the icon is invisible. Skipping the first fade
// suits an icon that is already hidden; a visible one would vanish abruptly.
Routine Alert::Switch(bool toActive, bool skipFirstFade) {
    if (!toActive) _beam->SetActive(false);
    if (!skipFirstFade) co_await Fade(1, 0);
    SetColor(toActive ? _normalColor : _disabledColor);
    co_await Fade(0, 1);
    if (toActive) _beam->SetActive(true);
}

Routine Alert::Fade(float from, float to) {
    // With a duration of 2 seconds and frames of 0.5, progress runs 0, 0.25, 0.5, 0.75.
    for (float progress = 0; progress < 1; progress += Time::Delta() / _fadeDuration) {
        SetVisibleShare(Lerp(from, to, progress));
        co_await NextFrame();
    }
    // The loop stops short of the end value, so it is set exactly here.
    SetVisibleShare(to);
}

void Alert::SetVisibleShare(float share) {
    _alertIcon->OwnMaterial().SetFloat(VisibleShare, share);
}

void Alert::SetColor(Color color) {
    _alertIcon->OwnMaterial().SetColor(IconColor, color);
}

}  // namespace Quorvil
