/*
 * Fades a looping cue in on a borrowed source, and later fades it out and returns the source.
 */
#include "ui/main_menu/screen_music.h"

#include "core/audio/channel.h"
#include "core/routines/coroutine_runner.h"
#include "engine/scene/world.h"

namespace Quorvil {

namespace {

constexpr float MusicFadeSeconds = 1;

Channel& MusicChannel() {
    return QVAudio::Instance->GetChannel(QVAudio::Channels::Music);
}

Routine FadeAndReturn(Ref<AudioSource> source) {
    co_await QVAudio::Fade(source, source->Volume, 0, MusicFadeSeconds);
    // Stopped before it is returned, so that the next borrower gets a silent source.
    source->Stop();
    MusicChannel().Return(source);
}

}  // namespace

void ScreenMusic::FadeIn(const Tracked* owner, const AudioWithVolume& cue) {
    if (!_source) _source = &MusicChannel().Take();
    _source->SetLoop(true);
    cue.PlayOn(*_source);
    // Set after the cue has started, so that the fade begins from silence whatever volume the cue
    // gave it.
    _source->Volume = 0;
    _fadeIn.Stop();
    _fadeIn = Routines::Run(owner, QVAudio::Fade(_source, 0, cue.Volume(), MusicFadeSeconds));
}

void ScreenMusic::FadeOut() {
    if (!_source || World::IsShuttingDown()) return;
    // Otherwise both fades would pull at the same volume.
    _fadeIn.Stop();
    // Emptying `_source` makes a second call return early. The runner owns the routine, so it
    // outlives the menu.
    CoroutineRunner::Start(CoroutineRunner::Instance(), FadeAndReturn(std::exchange(_source, nullptr)));
}

}  // namespace Quorvil
