/*
 * Plays sounds on a fixed pool of voices. Starting one claims the least important slot, and the id
 * it returns leads back to that slot until the sound is stopped or its voice is taken. A clip that
 * is not streamed is decoded once, into a buffer that lives as long as the output. Public methods
 * make the context current before they touch a voice or buffer, and `BufferFor` relies on that.
 */
#include "engine/audio/openal_output.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"

namespace Engine {
namespace {

constexpr std::size_t VoiceCount = 48;
/// Music, speech and the interface are 2D, and come before any sound of the battlefield, however loud.
constexpr float FlatSoundBonus = 10;
/// How much more a sound must matter to steal a voice, so that two alike do not take it from each other in turn.
constexpr float StealMargin = 1.5f;

float Importance(const VoiceMix& mix) {
    return mix.Gain + (mix.SpatialBlend == 0 ? FlatSoundBonus : 0);
}

}  // namespace

OpenAlOutput::OpenAlOutput(std::shared_ptr<OpenAlDevice> device) : _device(std::move(device)), _slots(VoiceCount) {
    _device->MakeCurrent();
    for (Slot& slot : _slots) slot.Voice = std::make_unique<OpenAlVoice>();
}

OpenAlOutput::~OpenAlOutput() {
    _device->MakeCurrent();
    // The voices go first, because OpenAL does not delete a buffer that a source still holds.
    _slots.clear();
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

void OpenAlOutput::Prepare(const AudioClip& clip) {
    _device->MakeCurrent();
    BufferFor(clip);
}

VoiceId OpenAlOutput::Start(const AudioClip& clip, float seconds, const VoiceMix& mix) {
    Slot* slot = Claim(Importance(mix));
    if (!slot) return NoVoice;

    _device->MakeCurrent();
    if (clip.IsStreamed()) {
        slot->Voice->Stream(SoundFile(clip.File()), seconds, mix);
    } else {
        slot->Voice->Play(BufferFor(clip), seconds, mix);
    }
    slot->Importance = Importance(mix);
    // With a new id for each start, the old id of a stolen voice is no longer found: `Adjust`
    // tells its holder so, and a late `Stop` cannot hit the new sound.
    slot->Id = ++_lastId;
    return slot->Id;
}

bool OpenAlOutput::Adjust(VoiceId voice, const VoiceMix& mix) {
    Slot* slot = Find(voice);
    if (!slot) return false;
    _device->MakeCurrent();
    slot->Importance = Importance(mix);
    slot->Voice->Apply(mix);
    return true;
}

void OpenAlOutput::Stop(VoiceId voice) {
    Slot* slot = Find(voice);
    if (!slot) return;
    _device->MakeCurrent();
    slot->Voice->Stop();
    slot->Id = NoVoice;
    slot->Importance = 0;
}

bool OpenAlOutput::Update() {
    _device->MakeCurrent();
    for (Slot& slot : _slots) slot.Voice->Feed();
    return _device->IsConnected();
}

OpenAlOutput::Slot* OpenAlOutput::Find(VoiceId voice) {
    const auto slot = std::ranges::find(_slots, voice, &Slot::Id);
    // Free slots carry `NoVoice` too, so the search would find one of them for that id.
    return voice == NoVoice || slot == _slots.end() ? nullptr : &*slot;
}

OpenAlOutput::Slot* OpenAlOutput::Claim(float importance) {
    Slot& least = *std::ranges::min_element(_slots, {}, &Slot::Importance);
    // A free slot counts 0, so even a sound of gain 0 may have it. One in use at 0.5 gives way
    // from 0.75 on.
    return importance >= least.Importance * StealMargin ? &least : nullptr;
}

ALuint OpenAlOutput::BufferFor(const AudioClip& clip) {
    // The entry is made before the file is opened, so an unusable clip stays at `AL_NONE` and is
    // not opened again.
    const auto [entry, isNew] = _buffers.try_emplace(&clip, AL_NONE);
    if (!isNew) return entry->second;

    SoundFile file(clip.File());
    if (!file.IsUsable()) return AL_NONE;
    std::vector<float> samples(file.SampleCount());
    alGenBuffers(1, &entry->second);
    FillBuffer(entry->second, file, file.Read(samples));
    return entry->second;
}

}  // namespace Engine
