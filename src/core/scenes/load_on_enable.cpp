/*
 * Hands a scene name to SceneLoader, either at once when first enabled or after a one-second fade
 * of sound and view.
 */
#include "core/scenes/load_on_enable.h"

#include "core/audio/qv_audio.h"
#include "core/scenes/scene_loader.h"
#include "core/scenes/vr_fader.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"

namespace Quorvil {

REGISTER_TYPE(LoadOnEnable);

void LoadOnEnable::Describe(Fields& fields) {
    fields.Required("SceneName", _sceneName);
    fields.Optional("Sources", _sources);
}

void LoadOnEnable::OnEnable() {
    if (!std::exchange(_loaded, true)) SceneLoader::Load(_sceneName, true, 0);
}

Routine LoadOnEnable::FadeAndLoad() {
    constexpr float FadeSeconds = 1;

    // These run side by side and are not awaited; the view's fade, which takes equally long, sets
    // the pace.
    for (const Ref<AudioSource>& source : _sources) Run(QVAudio::Fade(source, source->Volume, 0, FadeSeconds));
    co_await VRFader::Instance()->Fade(0, 1, FadeSeconds);
    // The timed fade hides its quad when it ends, so the quad is shown again at full before the
    // load begins.
    VRFader::Instance()->SetFadeLevel(1);
    co_await NextFrame();
    SceneLoader::Load(_sceneName, true, 0);
}

}  // namespace Quorvil
