#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/openal_device.h"
#include "engine/audio/sound_file.h"

namespace Engine {

/// Gives `buffer` samples that were read from `file`.
void FillBuffer(ALuint buffer, const SoundFile& file, std::span<const float> samples);

/// One OpenAL source, playing a whole buffer or streaming a file. Its context must be current for every call, and when
/// it ends. Private to this folder.
class OpenAlVoice {
public:
    OpenAlVoice();
    ~OpenAlVoice();
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;

    void Play(ALuint buffer, float seconds, const VoiceMix& mix);
    /// It is heard from the next `Feed` on.
    void Stream(SoundFile file, float seconds, const VoiceMix& mix);
    void Apply(const VoiceMix& mix);
    void Stop();

    /// Decodes a little more of the stream, if there is one.
    void Feed();

private:
    void ApplyPlace(const VoiceMix& mix);
    void ApplyCutoff(float cutoff);
    bool QueueChunk();

    ALuint _source = 0;
    ALuint _filter = 0;
    bool _loop = false;
    float _cutoff = 0;  ///< As last given to the filter.

    std::optional<SoundFile> _stream;
    std::vector<ALuint> _chunks;  ///< Only while there is a stream.
    std::vector<ALuint> _freeChunks;
};

}  // namespace Engine
