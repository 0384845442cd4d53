/*
 * Lends pooled audio sources and takes back those whose sound has ended. Initialize must come
 * first, since Play and Take use the pool unchecked. Play lists its source in _spawned, which
 * Update and ReturnAll clear; a source from Take is not listed and stays out until Return.
 */
#include "core/audio/channel.h"

#include "engine/assets/fields.h"
#include "engine/scene/scenes.h"

namespace Quorvil {
namespace {

// A clip of 2 seconds counts as over from 1.95. The clip is read only while the source plays.
bool HasFinished(const AudioSource& source) {
    constexpr float Tail = 0.05f;
    return !source.IsPlaying() || source.Clip()->Length() - source.PlaybackTime() <= Tail;
}

}  // namespace

REGISTER_TYPE(Channel);

AudioSource& AudioPool::CreateInstance() {
    AudioSource& source = Scenes::Create("AudioSource", _root).Add<AudioSource>();
    source.Group = _group;
    return source;
}

void AudioPool::OnBeforeReturn(AudioSource& source) {
    source.ResetToDefaults();
    // Set after the reset, so that a reset group cannot stick to a pooled source.
    source.Group = _group;
    source.Object().SetActive(false);
}

void Channel::Describe(Fields& fields) {
    fields.Required("Type", Type);
    fields.Optional("PoolSize", PoolSize).NotNegative();
    fields.Required("Group", Group);
}

void Channel::Initialize() {
    _pool.emplace(Group, Object()).Fill(PoolSize);
}

AudioSource& Channel::Play(AudioClip* clip, float volume, Vec3 position, bool force2D) {
    AudioSource& source = Take();
    source.Object().SetPosition(position);
    // A position of exactly zero stands for no place in the world, so the sound is flat.
    source.SpatialBlend = force2D || position == Vectors::Zero ? 0 : 1;
    AudioWithVolume(clip, volume).PlayOn(source);
    _spawned.emplace_back(&source);
    return source;
}

void Channel::Return(AudioSource* source) {
    if (source) _pool->Return(*source);
}

void Channel::ReturnAll() {
    for (AudioSource* source : _spawned) Return(source);
    _spawned.clear();
}

void Channel::Update() {
    std::erase_if(_spawned, [this](AudioSource* source) {
        // An entry whose source is gone is dropped too, as Return passes over null.
        if (source && !HasFinished(*source)) return false;
        Return(source);
        return true;
    });
}

}  // namespace Quorvil
