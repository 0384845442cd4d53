/*
 * Tracks how long a button is held and, once the ring is full, activates the object that leaves
 * the scene. Losing the headset's focus pauses both audio sources and stops scaled time, which
 * also halts the hold.
 */
#include "ui/cutscenes/cutscene_handler.h"

#include "core/context/qv_project_context.h"
#include "core/scenes/vr_fader.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "player/ui_player.h"

namespace Quorvil {

namespace {

constexpr float FadeInSeconds = 1;
constexpr float PromptFadeSpeed = 10;

}  // namespace

REGISTER_TYPE(CutsceneHandler);

void CutsceneHandler::Describe(Fields& fields) {
    fields.Required("Music", Music);
    fields.Required("Voice", Voice);
    fields.Required("LoadOnEnable", LoadOnEnable);
    fields.Required("Fill", _fill);
    fields.Optional("FillSpeedMultiplier", _fillSpeedMultiplier).Positive();
    fields.Required("SkipGroup", _skipGroup);
}

void CutsceneHandler::Start() {
    _player = Scenes::Find<UIPlayer>();
    QVProjectContext::Current->VRFocus.Subscribe(this, &CutsceneHandler::OnFocus);
    Run(VRFader::Instance()->Fade(1, 0, FadeInSeconds));
}

void CutsceneHandler::OnFocus(bool focus) {
    Log::Info("{}", focus ? "True" : "False");
    for (AudioSource* source : {Music.Get(), Voice.Get()}) focus ? source->Resume() : source->Pause();
    Time::SetScale(focus ? 1 : 0);
}

void CutsceneHandler::Update() {
    // Once the skip is decided, input no longer counts.
    if (_skip) return LoadOnEnable->SetActive(true);
    const bool held = _player->AnyPressed();
    // Letting go loses all progress. A multiplier of 1 asks for one second of holding, 2 for half
    // a second.
    _skipT = held ? Clamp01(_skipT + Time::Delta() * _fillSpeedMultiplier) : 0;
    // Not updated on release, so the ring keeps its last fill while the prompt fades out.
    if (held) _fill->SetFillAmount(_skipT);
    _skip = _skipT >= 1;
    // At a speed of 10 the prompt takes a tenth of a second to appear or vanish.
    _skipGroup->Alpha = _skip ? 0 : MoveTowards(_skipGroup->Alpha, held ? 1.0f : 0.0f, Time::Delta() * PromptFadeSpeed);
}

}  // namespace Quorvil
