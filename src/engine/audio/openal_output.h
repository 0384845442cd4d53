#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/openal_voice.h"

namespace Engine {

/// Shares out a fixed number of OpenAL voices among the sounds that matter most. Private to this folder.
class OpenAlOutput : public AudioOutput {
public:
    explicit OpenAlOutput(std::shared_ptr<OpenAlDevice> device);
    ~OpenAlOutput() override;

    void Prepare(const AudioClip& clip) override;
    VoiceId Start(const AudioClip& clip, float seconds, const VoiceMix& mix) override;
    bool Adjust(VoiceId voice, const VoiceMix& mix) override;
    void Stop(VoiceId voice) override;
    bool Update() override;

private:
    struct Slot {
        VoiceId Id = NoVoice;
        float Importance = 0;  ///< 0 while it is free.
        std::unique_ptr<OpenAlVoice> Voice;
    };

    Slot* Find(VoiceId voice);
    Slot* Claim(float importance);
    ALuint BufferFor(const AudioClip& clip);

    std::shared_ptr<OpenAlDevice> _device;
    std::vector<Slot> _slots;
    std::unordered_map<const AudioClip*, ALuint> _buffers;
    VoiceId _lastId = NoVoice;
};

}  // namespace Engine
