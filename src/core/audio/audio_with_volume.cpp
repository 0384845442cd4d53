/*
 * Reads a clip and its volume from data and starts them on a source.
 */
#include "core/audio/audio_with_volume.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"

namespace Quorvil {

AudioWithVolume::AudioWithVolume(AudioClip* clip, float volume) : _clip(clip), _volume(volume) {}

void AudioWithVolume::Read(const DataNode& node) {
    *this = {};
    // A bare path keeps the volume of 1 that the reset above restored.
    if (!node.IsMap()) {
        _clip = ReadValue<Ref<AudioClip>>(node);
        return;
    }
    Fields fields;
    fields.Required("Clip", _clip);
    fields.Optional("Volume", _volume).Range(0, 1);
    fields.Read(node, {});
}

float AudioWithVolume::Length() const {
    return _clip ? _clip->Length() : 0;
}

void AudioWithVolume::ApplyTo(AudioSource& source) const {
    source.SetClip(_clip);
    source.Volume = _volume;
}

void AudioWithVolume::PlayOn(AudioSource& source) const {
    // Stopped before the clip is swapped, so that Play starts the new one from its beginning.
    source.Stop();
    ApplyTo(source);
    source.Play();
}

}  // namespace Quorvil
