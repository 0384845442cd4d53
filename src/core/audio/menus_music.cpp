/*
 * Plays a menu's music on one source lent by the music channel, moving its volume with tweens;
 * Initialize must run before either fade.
 */
#include "core/audio/menus_music.h"

#include "core/audio/channel.h"
#include "core/audio/music_container.h"
#include "engine/motion/tweens.h"

namespace Quorvil {

MenusMusic::~MenusMusic() {
    // QVAudio may already be gone by now, and _source is null if Initialize never ran.
    if (_source && QVAudio::Instance) QVAudio::Instance->GetChannel(QVAudio::Channels::Music).Return(_source);
}

void MenusMusic::Initialize() {
    _source = &QVAudio::Instance->GetChannel(QVAudio::Channels::Music).Take();
}

void MenusMusic::FadeOut(const AudioWithVolume& music) {
    _source->Stop();
    // FadeTo starts from the source's present volume, so silence must be set first.
    _source->Volume = 0;
    _source->SetClip(music.Clip());
    FadeTo(music.Volume(), MusicContainer::Instance().SceneTransitionFade);
    _source->Play();
}

void MenusMusic::FadeIn() {
    constexpr float Duration = 1;
    FadeTo(0, Duration);
}

void MenusMusic::FadeTo(float volume, float seconds) {
    Tweens::To(this, _source->Volume, volume, seconds, [this](float value) { _source->Volume = value; }).RealTime();
}

}  // namespace Quorvil
