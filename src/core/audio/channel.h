#pragma once

#include <optional>
#include <vector>

#include "core/audio/qv_audio.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object_pool.h"

namespace Quorvil {

/// Hands out sources as good as new, playing through one mixer group.
class AudioPool : public ObjectPool<AudioSource> {
public:
    AudioPool(AudioMixerGroup* group, SceneObject& root) : _group(group), _root(&root) {}

private:
    AudioSource& CreateInstance() override;
    void OnBeforeReturn(AudioSource& source) override;

    Ref<AudioMixerGroup> _group;
    Ref<SceneObject> _root;
};

/// The sources of one kind of sound.
class Channel : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize();

    /// The source goes back by itself when the sound ends, so it must not be kept.
    AudioSource& Play(AudioClip* clip, float volume, Vec3 position, bool force2D);
    /// Ends what `Play` started.
    void ReturnAll();

    /// Lends a source until it is given to `Return`, which ignores nothing.
    AudioSource& Take() { return _pool->Rent(); }
    void Return(AudioSource* source);

    QVAudio::Channels Type = QVAudio::Channels::Music;
    int PoolSize = 10;
    Ref<AudioMixerGroup> Group;

private:
    void Update() override;

    std::optional<AudioPool> _pool;
    std::vector<Ref<AudioSource>> _spawned;
};

}  // namespace Quorvil
