/*
 * Starts the view's fade and takes the music from its present volume to 0 over the same duration,
 * so both end together.
 */
#include "ui/cutscenes/curtain.h"

#include "core/audio/qv_audio.h"
#include "core/scenes/vr_fader.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"

namespace Quorvil {

REGISTER_TYPE(Curtain);

void Curtain::Describe(Fields& fields) {
    fields.Required("Music", _music);
}

void Curtain::OnEnable() {
    VRFader::FadeOut();
    Run(QVAudio::Fade(_music, _music->Volume, 0, VRFader::FadeDuration()));
}

}  // namespace Quorvil
