/*
 * Creates a label beside its anchor, then keeps it placed, turned to the camera and joined to its
 * button by a line of three points. CreateLine must run first, because UpdateLine uses the view
 * unchecked, while the language and visibility calls do nothing without one.
 */
#include "player/hints/hint_entry.h"

#include "core/content/balance_container.h"
#include "core/localization/localization_manager.h"
#include "engine/assets/fields.h"
#include "engine/canvas/text.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/scene/scenes.h"
#include "player/face_camera.h"

namespace Quorvil {
namespace {

constexpr float TurnedRoundYaw = 180;
constexpr float YawTolerance = 1;

}  // namespace

void HintEntry::Describe(Fields& fields) {
    fields.Required("TouchInput", TouchInput);
    fields.Required("Transform", Transform);
    fields.Required("Offset", Offset);
    fields.Optional("StartOffset", StartOffset);
    fields.Optional("Depth", Depth).Range(0, 1);
    fields.Required("Text", Text);
}

void HintEntry::CreateLine(const ControllerHintView& prefab) {
    SceneObject* parent = Transform->Parent();
    _view = &Instantiate(prefab, parent);
    _view->Text->SetText(Text.GetLocalizedText());

    const bool isTurnedRound = parent && std::abs(parent->LocalEulerAngles().y - TurnedRoundYaw) < YawTolerance;
    // A parent turned half round swaps the sides. An Offset.x of -0.05 means left under a parent
    // at yaw 0, but right under one at yaw 180.
    _left = (Offset.x < 0) != isTurnedRound;
    _view->Text->SetAlignment(_left ? Alignment::Left : Alignment::Right);
}

void HintEntry::UpdateLine() const {
    const Vec3 start = Transform->TransformPoint(StartOffset);
    // The start already holds the anchor's position, so the offset is transformed as a vector and
    // not as a point.
    const Vec3 label = start + Transform->TransformVector(Offset);
    _view->Object().SetPosition(label);
    FaceCamera(_view->Object());

    // The corners depend on the label's pose, so they are read only after it has been moved and
    // turned.
    const auto [bottomLeft, topLeft, topRight, bottomRight] = _view->Rect->WorldCorners();
    // A Depth of 0.25 begins the line a quarter of the way to the label.
    std::array points{Lerp(start, label, Depth), _left ? bottomRight : bottomLeft, _left ? bottomLeft : bottomRight};
    for (Vec3& point : points) point = _view->Line->Object().InverseTransformPoint(point);
    _view->Line->SetPoints(points);
}

void HintEntry::UpdateLanguage() const {
    if (!_view) return;
    _view->Text->SetFont(BalanceContainer::Instance().RichFontFor(LocalizationManager::CurrentLanguage()));
    _view->Text->SetText(Text.GetLocalizedText());
}

void HintEntry::SetShown(bool shown) const {
    if (_view) _view->Object().SetActive(shown);
}

}  // namespace Quorvil
