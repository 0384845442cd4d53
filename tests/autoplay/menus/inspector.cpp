/*
 * Checks the texts that canvases draw and proves that controls respond, by working them through
 * the simulated person. Look and Press both call ReadTexts, which gathers texts and faults in two
 * sets until Report logs the faults. A bad text is thus noted and the tour goes on, while a
 * control that fails to respond throws at once.
 */
#include "autoplay/menus/inspector.h"

#include "core/localization/localized_string.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/scenes.h"

namespace Quorvil::Autoplay {
namespace {

constexpr float SettlingSeconds = 0.5f;

// Gives the first fault that applies, or an empty view for a good text. A missing translation is
// tested first, because the placeholder could also overflow or lack glyphs.
std::string_view FaultOf(TextBase& text) {
    if (text.GetText().find(LocalizedString::MissingLocalization) != std::string::npos) return "has no translation";
    if (text.Layout().MissesGlyphs) return "lacks a glyph";
    return text.Layout().Overflows ? "overflows" : "";
}

}  // namespace

bool Inspector::IsShown(std::string_view path) {
    const SceneObject* object = Scenes::FindObject(path);
    // An active object is not enough: it or something below it must also be among the elements
    // that its root canvas draws.
    if (!object || !object->IsActive()) return false;
    return std::ranges::any_of(Ref(Canvas::RootOf(*object))->Elements(),
                               [&](const CanvasElement& each) { return each.Content->Object().IsUnder(*object); });
}

Routine Inspector::LookAt(std::string name, std::string path) {
    constexpr float Patience = 60;

    co_await Expect(path.c_str(), Patience, [&] { return IsShown(path); });
    co_await _person.AimAt(Tool::Pointer, Scenes::FindObject(path)->Require<RectTransform>().ShownPoint());
    co_await RealSeconds(SettlingSeconds);
    // Checked again after the wait, so that a panel which shows up briefly and closes is not taken
    // for one that opened.
    if (!IsShown(path)) throw std::runtime_error(path + " did not stay");
    co_await Look(name);
}

Routine Inspector::Look(std::string name) {
    ++_stops;
    ReadTexts();
    _stage.Photograph(name);
    co_await Frames(2);
}

void Inspector::ReadTexts() {
    for (Canvas* canvas : Scenes::FindAll<Canvas>()) {
        // Nested canvases are skipped; texts are read from the root's element list, the same one
        // that IsShown searches.
        if (Canvas::RootOf(canvas->Object()) != canvas) continue;
        for (const CanvasElement& element : canvas->Elements()) {
            auto* text = dynamic_cast<TextBase*>(element.Content);
            if (!text) continue;
            _texts.insert(text->GetText());
            // The message holds object, fault and text, so the set keeps one entry however often
            // the same text is read.
            if (const std::string_view fault = FaultOf(*text); !fault.empty())
                _faults.insert(fmt::format("{} {}: \"{}\"", text->Object().DebugName(), fault, text->GetText()));
        }
    }
}

Routine Inspector::UseControls(std::string path, std::string except) {
    for (const Ref<Selectable>& control : Scenes::FindObject(path)->GetAllInChildren<Selectable>()) {
        if (control->Object().Name() == except) continue;
        if (!Person::IsUsable(control)) throw std::runtime_error(control->DebugName() + " cannot be used");
        if (auto* slider = dynamic_cast<Slider*>(control.Get())) {
            co_await Use(Ref(slider));
        } else if (auto* toggle = dynamic_cast<Toggle*>(control.Get())) {
            co_await Use(Ref(toggle));
        } else {
            co_await Press(control);
        }
    }
}

// Drags the slider away and back. From 0.8 it goes to 0.5 and then 0.8, from 0.2 to 0.5 and then
// 0.2, so the target stays within the range. Each drag may miss by up to 0.15, half the pull,
// which leaves room for sliders that move in steps.
Routine Inspector::Use(Ref<Slider> slider) {
    constexpr float Margin = 0.04f;
    constexpr float Pull = 0.3f;

    const auto share = [&] { return InverseLerp(slider->Min(), slider->Max(), slider->Value()); };
    // Maps 0 to 1 onto 4 to 96 percent of the width, which keeps the pointer off the very ends.
    const auto point = [&](float at) {
        return slider->Object().Require<RectTransform>().ShownPoint({Lerp(Margin, 1 - Margin, at), 0.5f});
    };
    const float before = share();
    for (const float wanted : {before > Pull ? before - Pull : before + Pull, before}) {
        co_await _person.Drag(point(share()), point(wanted));
        if (std::abs(share() - wanted) > Pull / 2)
            throw std::runtime_error(fmt::format("{} went to {} for {}", slider->DebugName(), share(), wanted));
    }
}

Routine Inspector::Use(Ref<Toggle> toggle) {
    // Both values are read before the first click, so a toggle that is on must go to off and then
    // to on again.
    for (const bool wanted : {!toggle->IsOn(), toggle->IsOn()}) {
        co_await _person.Click(toggle);
        if (toggle->IsOn() != wanted) throw std::runtime_error(toggle->DebugName() + " did not switch");
    }
}

// Subscribes before clicking, so that the click cannot be missed. The cast throws for a control
// that is not a Button. Texts are read again afterwards, since the click may have changed them.
Routine Inspector::Press(Ref<Selectable> button) {
    const Tracked listener;
    bool clicked = false;
    dynamic_cast<Button&>(*button).Clicked.Subscribe(&listener, [&] { clicked = true; });
    co_await _person.Click(button);
    if (!clicked) throw std::runtime_error(button->DebugName() + " did not answer");
    ReadTexts();
}

std::string Inspector::Report() const {
    for (const std::string& fault : _faults) Log::Error("{}", fault);
    return fmt::format("tour stops={} texts={} faults={}", _stops, _texts.size(), _faults.size());
}

}  // namespace Quorvil::Autoplay
