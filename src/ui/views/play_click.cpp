/*
 * Plays the click or hover sound when the pointer event arrives, each behind its own flag; unless
 * the data says otherwise, clicks sound and hovers are silent.
 */
#include "ui/views/play_click.h"

#include "core/audio/qv_audio.h"
#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"

namespace Quorvil {

REGISTER_TYPE(PlayClick);

void PlayClick::Describe(Fields& fields) {
    fields.Optional("PlayClick", _playClick);
    fields.Optional("PlayHover", _playHover);
}

void PlayClick::OnPointerClick(const PointerEvent&) {
    if (_playClick) QVAudio::PlayClick();
}

void PlayClick::OnPointerEnter(const PointerEvent&) {
    if (_playHover) QVAudio::PlayHover();
}

}  // namespace Quorvil
