/*
 * Routes sounds to channels: the static play calls end in `Play`, which looks up the channel and
 * passes on the clip, its volume and a position. They work on the one `Instance`, so `Initialize`
 * has to run first. Channels are found among the object's children and kept by type. The same
 * component reads and writes the mixer's levels and holds the effects that `StartEffect` and
 * `StopEffect` look up.
 */
#include "core/audio/qv_audio.h"

#include "core/audio/channel.h"
#include "core/audio/music_container.h"
#include "core/audio/receive_damage.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_mixer.h"
#include "engine/render/camera.h"

namespace Quorvil {

REGISTER_TYPE(QVAudio);

Ref<QVAudio> QVAudio::Instance;

void QVAudio::Play(Channels channel, const AudioWithVolume& clip, Vec3 position) {
    // The clip is tested before `Instance` is touched, so an empty cue costs nothing and needs no
    // channel.
    if (clip.Clip()) Instance->GetChannel(channel).Play(clip.Clip(), clip.Volume(), position, false);
}

void QVAudio::PlaySfx(const AudioWithVolume& clip) {
    Play(Channels::Sfx, clip, Vectors::Zero);
}

void QVAudio::PlaySfx(const AudioWithVolume& clip, Vec3 position) {
    Play(Channels::Sfx, clip, position);
}

void QVAudio::PlayClick() {
    PlaySfx(MusicContainer::Instance().UIClickSound);
}

void QVAudio::PlayHover() {
    PlaySfx(MusicContainer::Instance().UIHoverSound);
}

void QVAudio::PlayMusic(const AudioWithVolume& clip) {
    Play(Channels::Music, clip, Instance->_camPos);
}

void QVAudio::PlayVoice(const AudioWithVolume& clip) {
    Play(Channels::Voice, clip, Instance->_camPos);
}

void QVAudio::PlayAmbient(AudioClip* clip, float volume) {
    Play(Channels::Ambient, {clip, volume}, Instance->_camPos);
}

Routine QVAudio::Fade(Ref<AudioSource> source, float from, float to, float duration) {
    // The source is tested again after each wait, since it may be gone by then. Fading from 0 to 1
    // over 2 seconds, the volume after half a second is 0.25. A duration of zero skips the loop,
    // and with it the division.
    for (float elapsed = 0; source && elapsed < duration; elapsed += Time::RealDelta()) {
        source->Volume = Lerp(from, to, elapsed / duration);
        co_await NextFrame();
    }
    // The loop stops short of the exact target, so it is set here.
    if (source) source->Volume = to;
}

void QVAudio::Describe(Fields& fields) {
    fields.Required("Mixer", Mixer);
}

void QVAudio::Initialize() {
    Instance = this;
    CollectChannels();
    Object().MakePersistent();
    // Read once. Without a main camera the position stays zero, which stands for no place.
    if (const Camera* camera = Camera::Main()) _camPos = camera->Position();
    _effects[typeid(ReceiveDamage)] = &Assets::Load<ReceiveDamage>("Resources/AudioEffects/ReceiveDamage");
}

void QVAudio::CollectChannels() {
    // `GetChannel` calls this every time, so a filled map must end it at once.
    if (!_channels.empty()) return;
    for (Channel* channel : Object().GetAllInChildren<Channel>()) {
        if (!_channels.emplace(channel->Type, channel).second) {
            throw std::logic_error(fmt::format("there are two {} channels", EnumName(channel->Type)));
        }
        channel->Initialize();
    }
}

Channel& QVAudio::GetChannel(Channels channel) {
    CollectChannels();
    // Throws when the object has no channel of this type.
    return *_channels.at(channel);
}

void QVAudio::ReturnAll() {
    for (const auto& [type, channel] : _channels) channel->ReturnAll();
}

float QVAudio::Level(std::string_view parameter) const {
    return Mixer->GetFloat(parameter);
}

void QVAudio::SetLevel(std::string_view parameter, float decibels) {
    Mixer->SetFloat(parameter, decibels);
}

}  // namespace Quorvil
