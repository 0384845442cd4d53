/*
 * Shows one upgrade node as an icon with a tooltip, lock and frame, and passes clicks to its page.
 * Setup fills it from the node that NodeId picks in the graph of the tree above, so the button
 * must already sit under a tree. Hovering and blinking share the frame, and _selected reserves it
 * for the blinking.
 */
#include "ui/upgrades/upgrade_button.h"

#include "core/audio/music_container.h"
#include "core/audio/qv_audio.h"
#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "match/upgrades/upgrade_graph.h"
#include "ui/upgrades/upgrade_tree.h"
#include "ui/upgrades/upgrades_tab.h"

namespace Quorvil {

REGISTER_TYPE(UpgradeButton);

void UpgradeButton::Describe(Fields& fields) {
    fields.Optional("Id", Id);
    fields.Required("NodeId", NodeId);
    fields.Required("Tooltip", _tooltip);
    fields.Required("TitleText", _titleText);
    fields.Required("Icon", _icon);
    fields.Required("Background", _background);
    fields.Required("Frame", _frame);
    fields.Required("Lock", _lock);
    fields.Required("Normal", _normal);
    fields.Required("Disabled", _disabled);
    fields.Optional("BlinkDuration", _blinkDuration).Positive();
    fields.Optional("HoverColor", _hoverColor);
    fields.Optional("BlinkFirstColor", _blinkFirstColor);
    fields.Optional("BlinkSecondColor", _blinkSecondColor);
}

UpgradeTree& UpgradeButton::Tree() const {
    return *Ref(Object().GetInParents<UpgradeTree>());
}

Node& UpgradeButton::Node() const {
    return *Tree().Graph->GetNode(NodeId);
}

void UpgradeButton::GenerateId() {
    Id = Random::Guid();
}

void UpgradeButton::Setup(UpgradesTab& tab) {
    _titleText->SetText(Node().Description->Title.GetLocalizedText());
    _icon->SetSprite(Node().Icon);
    ShowHover(false);
    Object().Require<Button>().Clicked.Subscribe(this, [this, page = Ref(&tab)] {
        page->Set(*this);
        QVAudio::PlaySfx(MusicContainer::Instance().UpgradesClickSound);
    });
}

void UpgradeButton::Set(bool open, bool bought) {
    Open = open;
    Bought = bought;
    _lock->Object().SetActive(!open);
    _background->SetMaterial(bought ? _normal : _disabled);
    // The icon needs both flags but the background only the second: bought yet not open gives a
    // normal background behind a disabled icon.
    _icon->SetMaterial(open && bought ? _normal : _disabled);
}

void UpgradeButton::ShowHover(bool hovered) {
    _tooltip->SetActive(hovered);
    // The tooltip still follows the pointer on a selected button, but the frame is left to Blink;
    // otherwise it would vanish when the pointer leaves.
    if (_selected) return;
    _frame->Object().SetActive(hovered);
    _frame->SetColor(_hoverColor);
}

void UpgradeButton::StartBlinking() {
    _frame->Object().SetActive(true);
    // Ends an earlier blink, so that two routines do not both set the frame's colour.
    _blinkRoutine.Stop();
    _blinkRoutine = Run(Blink());
    _selected = true;
}

void UpgradeButton::StopBlinking() {
    _frame->Object().SetActive(false);
    _blinkRoutine.Stop();
    _selected = false;
}

Routine UpgradeButton::Blink() {
    // Runs until its handle is stopped. With a duration of 2, the blend is 0 at the start, 1 after
    // 2 seconds, 0.5 after 3 and 0 again after 4.
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        _frame->SetColor(Lerp(_blinkFirstColor, _blinkSecondColor, PingPong(elapsed / _blinkDuration, 1)));
        co_await NextFrame();
    }
}

}  // namespace Quorvil
