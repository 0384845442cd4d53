/*
 * Draws a mission's node on the map and opens the mission's details when it is clicked. Setup has
 * to come first, because it stores the panel that Click uses and creates the rating. SetOpen then
 * settles whether the node is open and finished, and SetFaded dims it on top of that. The flags
 * _open, _finished and _disabled carry this between calls, and the hover and fade code reads them
 * to find the look to return to.
 */
#include "ui/missions/mission_button.h"

#include "core/audio/qv_audio.h"
#include "core/content/level_data.h"
#include "core/context/qv_project_context.h"
#include "core/save/save_manager.h"
#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/motion/tweens.h"
#include "ui/behaviours/curve_rotation_animation.h"
#include "ui/missions/mission_info.h"
#include "ui/views/ui_extensions.h"

namespace Quorvil {

namespace {

constexpr float ClosedAlpha = 0.3f;
constexpr float FadedAlpha = 0.2f;
constexpr float HoverSeconds = 0.1f;
constexpr float FadeSeconds = 0.01f;

}  // namespace

REGISTER_TYPE(MissionButton);

void MissionButton::Describe(Fields& fields) {
    fields.Optional("Data", Data);
    fields.Optional("AlwaysOpen", AlwaysOpen);
    fields.Optional("AlwaysLocked", AlwaysLocked);
    fields.Optional("ScrollPosition", ScrollPosition).Range(0, 1);
    fields.Optional("HoverColor", HoverColor);
    fields.Optional("NormalColor", NormalColor);
    fields.Optional("Finished", Finished);
    fields.Required("Button", _button);
    fields.Required("Group", _group);
    fields.Required("Image", _image);
    fields.Required("Text", _text);
    fields.Required("Line", _line);
    fields.Required("Animation", _animation);
}

void MissionButton::Setup(MissionInfo& info, int index) {
    if (!Data) return Log::Info("No level data set for {}", Object().Name());
    const Ref save = QVProjectContext::Resolve<SaveManager>();
    _info = &info;
    // Pads to two digits, so 7 shows as 07.
    _text->SetText(fmt::format("{:02}", index));
    // Setup may run again on the same node, and a second subscription would make one click count
    // twice.
    _button->Clicked.Clear();
    _button->Clicked.Subscribe(this, &MissionButton::Click);
    ShowRating(save->RatingForLevel(index));
    ShowOpen(AlwaysOpen || save->IsLevelOpen(index));
}

void MissionButton::ShowRating(int rating) {
    if (!_rating) _rating = &Instantiate(Assets::Load<SceneObject>("Prefabs/UI/Rating"), &Object());
    _rating->SetLocalPosition({0, 0, _rating->LocalPosition().z});
    // Child 0 is on from a rating of 0, so a rating of 1 switches on children 0 and 1. The prefab
    // needs one more child after these, which appears only with the best rating.
    for (int star = 0; star <= Missions::BestRating; ++star) _rating->Child(star).SetActive(star <= rating);
    _rating->Child(Missions::BestRating + 1).SetActive(rating == Missions::BestRating);
}

void MissionButton::ShowOpen(bool open) {
    _open = open;
    UIExtensions::ForceShow(*_group);
    _button->SetInteractable(open);
    // Only the alpha is changed here, and the text then takes the image's whole colour.
    const Color color = _image->GetColor().WithAlpha(open ? 1 : ClosedAlpha);
    _image->SetColor(color);
    _text->SetColor(color);
    _animation->SetEnabled(open);
}

void MissionButton::SetOpen(bool open, bool done) {
    // AlwaysLocked beats both arguments: SetOpen(true, true) on such a node leaves it closed and
    // unfinished.
    _finished = done && !AlwaysLocked;
    ShowOpen((open || AlwaysOpen) && !AlwaysLocked);
    UIExtensions::SetTakesInput(*_group, _open);
    // Has to follow ShowOpen, which copies the image's colour to the text; set earlier, this
    // colour would reach the number too.
    if (_open && _finished) _image->SetColor(Finished);
}

void MissionButton::SetLine(bool state) {
    _line->Object().SetActive(state);
}

void MissionButton::SetFill(float share) {
    _line->SetFillAmount(share);
}

void MissionButton::AnimateFill(float duration) {
    SetLine(true);
    Tweens::To(this, 0.0f, 1.0f, duration, &MissionButton::SetFill);
}

void MissionButton::SetFaded(bool state) {
    // Fading gives 0.2 to open and closed nodes alike; lifting it returns to 1 or 0.3 by the state
    // kept in _open.
    const float alpha = state ? FadedAlpha : (_open ? 1 : ClosedAlpha);
    TweenColors(_image->GetColor().WithAlpha(alpha), _text->GetColor().WithAlpha(alpha), FadeSeconds);
    _disabled = state;
    _button->SetInteractable(!state && _open);
    UIExtensions::SetTakesInput(*_group, !state);
}

void MissionButton::Click() {
    if (_disabled) return;
    _info->Show(*Data);
    QVAudio::PlayClick();
}

void MissionButton::OnPointerExit(const PointerEvent& event) {
    // Only the disc shows that a mission is finished; the number goes back to the normal colour
    // either way.
    Highlight(_finished ? Finished : NormalColor, NormalColor);
}

void MissionButton::Highlight(Color disc, Color number) {
    if (!_disabled && _button->IsInteractableSelf()) TweenColors(disc, number, HoverSeconds);
}

void MissionButton::TweenColors(Color disc, Color number, float seconds) {
    // A tween still running would go on writing its own colour against the new one. The new tweens
    // start from the current colours, so an interrupted change continues without a jump.
    _imageTween.Stop();
    _textTween.Stop();
    _imageTween = Tweens::To(this, _image->GetColor(), disc, seconds, [this](Color c) { _image->SetColor(c); });
    _textTween = Tweens::To(this, _text->GetColor(), number, seconds, [this](Color c) { _text->SetColor(c); });
}

}  // namespace Quorvil
