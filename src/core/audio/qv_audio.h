#pragma once

#include <map>
#include <typeindex>

#include "core/audio/audio_with_volume.h"

namespace Engine {
class AudioMixer;
}

namespace Quorvil {

class BaseEffect;
class Channel;

/// Plays one-shot sounds on pooled sources, and lends sources to those who play for longer.
class QVAudio : public Component {
public:
    enum class Channels { Music, Sfx, Voice, Ambient };

    static Ref<QVAudio> Instance;

    /// Without a place in the world.
    static void PlaySfx(const AudioWithVolume& clip);
    /// The zero vector stands for no place.
    static void PlaySfx(const AudioWithVolume& clip, Vec3 position);
    static void PlayClick();
    static void PlayHover();

    // These play where the main camera stood at boot.
    static void PlayMusic(const AudioWithVolume& clip);
    static void PlayVoice(const AudioWithVolume& clip);
    static void PlayMusic(AudioClip* clip, float volume) { PlayMusic({clip, volume}); }
    static void PlayVoice(AudioClip* clip, float volume) { PlayVoice({clip, volume}); }
    static void PlayAmbient(AudioClip* clip, float volume);
    static void PlaySfx(AudioClip* clip, float volume) { PlaySfx({clip, volume}, Instance->_camPos); }
    static void PlaySfx(AudioClip* clip, Vec3 position, float volume) { PlaySfx({clip, volume}, position); }

    /// Blends a source's volume over seconds of real time.
    static Routine Fade(Ref<AudioSource> source, float from, float to, float duration);

    void Describe(Fields& fields) override;
    void Initialize();
    Channel& GetChannel(Channels channel);
    /// Ends every one-shot sound.
    void ReturnAll();

    // The mixer's levels, in decibels.
    float MasterVolume() const { return Level("Master"); }
    float MusicVolume() const { return Level("Music"); }
    float SfxVolume() const { return Level("Sfx"); }
    float VoiceVolume() const { return Level("Voice"); }
    float AmbientVolume() const { return Level("Ambient"); }
    void SetMasterVolume(float decibels) { SetLevel("Master", decibels); }
    void SetMusicVolume(float decibels) { SetLevel("Music", decibels); }
    void SetSfxVolume(float decibels) { SetLevel("Sfx", decibels); }
    void SetVoiceVolume(float decibels) { SetLevel("Voice", decibels); }
    void SetAmbientVolume(float decibels) { SetLevel("Ambient", decibels); }

    template <class T>
    void StartEffect() {
        static_cast<T&>(*_effects.at(typeid(T))).Start();
    }
    template <class T>
    void StopEffect() {
        static_cast<T&>(*_effects.at(typeid(T))).End();
    }

    Ref<AudioMixer> Mixer;

private:
    static void Play(Channels channel, const AudioWithVolume& clip, Vec3 position);
    void CollectChannels();
    float Level(std::string_view parameter) const;
    void SetLevel(std::string_view parameter, float decibels);

    std::map<Channels, Ref<Channel>> _channels;
    std::map<std::type_index, Ref<BaseEffect>> _effects;
    Vec3 _camPos{0};
};

}  // namespace Quorvil
