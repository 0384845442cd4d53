#include "engine/audio/openal_voice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

/// About three seconds of stereo in all, enough to play on through the loading of a scene.
constexpr std::size_t ChunkSamples = 8192;
constexpr int ChunkCount = 32;
/// What a stream starts with, and the most that a frame decodes.
constexpr int MostChunksPerFeed = 3;

/// OpenAL's low-pass is a shelf that turns at this many hertz, so a cutoff is played as the depth of that shelf.
constexpr float ShelfFrequency = 5000;
/// A shelf cannot reach below about this many hertz: from here on a lower cutoff turns the whole sound down.
constexpr float ShelfReach = 400;

}  // namespace

void FillBuffer(ALuint buffer, const SoundFile& file, std::span<const float> samples) {
    const ALenum format = file.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), file.SampleRate());
}

OpenAlVoice::OpenAlVoice() {
    alGenSources(1, &_source);
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(_source, AL_ROLLOFF_FACTOR, 0);
    alGenFilters(1, &_filter);
    alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

OpenAlVoice::~OpenAlVoice() {
    alDeleteSources(1, &_source);
    alDeleteFilters(1, &_filter);
    alDeleteBuffers(static_cast<ALsizei>(_chunks.size()), _chunks.data());
}

void OpenAlVoice::Play(ALuint buffer, float seconds, const VoiceMix& mix) {
    Stop();
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(mix);
    alSourcef(_source, AL_SEC_OFFSET, seconds);
    alSourcePlay(_source);
}

void OpenAlVoice::Stream(SoundFile file, float seconds, const VoiceMix& mix) {
    Stop();
    _chunks.resize(ChunkCount);
    alGenBuffers(ChunkCount, _chunks.data());
    _freeChunks = _chunks;
    _stream = std::move(file);
    if (seconds > 0) _stream->Seek(seconds);
    Apply(mix);
}

void OpenAlVoice::Apply(const VoiceMix& mix) {
    _loop = mix.Loop;
    alSourcei(_source, AL_LOOPING, _loop && !_stream);
    alSourcef(_source, AL_GAIN, mix.Gain);
    alSourcef(_source, AL_PITCH, mix.Pitch);
    ApplyPlace(mix);
    ApplyCutoff(mix.Cutoff);
}

void OpenAlVoice::ApplyPlace(const VoiceMix& mix) {
    const bool placed = mix.SpatialBlend > 0;
    alSourcei(_source, AL_SOURCE_SPATIALIZE_SOFT, placed);
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, !placed);

    // The nearer a sound is to 2D, the closer and wider it is, until it surrounds the listener. OpenAL faces -Z.
    const Vec3 place = mix.Direction * mix.SpatialBlend;
    alSource3f(_source, AL_POSITION, place.x, place.y, -place.z);
    alSourcef(_source, AL_SOURCE_RADIUS, 1 - mix.SpatialBlend);
}

void OpenAlVoice::ApplyCutoff(float cutoff) {
    if (cutoff == _cutoff) return;
    _cutoff = cutoff;
    const float ratio = ShelfFrequency / cutoff;
    alFilterf(_filter, AL_LOWPASS_GAINHF, 1 / std::hypot(1.0f, ratio * ratio));
    alFilterf(_filter, AL_LOWPASS_GAIN, std::sqrt(std::min(cutoff / ShelfReach, 1.0f)));
    alSourcei(_source, AL_DIRECT_FILTER, static_cast<ALint>(_filter));
}

void OpenAlVoice::Stop() {
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, AL_NONE);
    if (!_stream) return;
    _stream.reset();
    // A megabyte, which every voice would hold in the end.
    alDeleteBuffers(ChunkCount, _chunks.data());
    _chunks.clear();
}

void OpenAlVoice::Feed() {
    if (!_stream) return;

    // Read first: a source that ran dry has then played every chunk, so none is left to be heard twice.
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    ALint played = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &played);
    for (int i = 0; i < played; ++i) alSourceUnqueueBuffers(_source, 1, &_freeChunks.emplace_back());

    const int wanted = state == AL_PLAYING ? std::min(played + 1, MostChunksPerFeed) : MostChunksPerFeed;
    int queued = 0;
    while (queued < wanted && QueueChunk()) ++queued;
    if (queued > 0 && state != AL_PLAYING) alSourcePlay(_source);
}

bool OpenAlVoice::QueueChunk() {
    if (_freeChunks.empty()) return false;
    std::array<float, ChunkSamples> storage;
    auto samples = _stream->Read(storage);
    if (samples.empty() && _loop) {
        _stream->Seek(0);
        samples = _stream->Read(storage);
    }
    if (samples.empty()) return false;

    FillBuffer(_freeChunks.back(), *_stream, samples);
    alSourceQueueBuffers(_source, 1, &_freeChunks.back());
    _freeChunks.pop_back();
    return true;
}

}  // namespace Engine
