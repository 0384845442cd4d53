#pragma once

#include <sndfile.h>

#include <filesystem>
#include <memory>
#include <span>

namespace Engine {

/// An open mono or stereo sound file, decoded as it is read. Private to this folder.
class SoundFile {
public:
    explicit SoundFile(const std::filesystem::path& path);

    /// False for a missing or damaged file, an empty one, and one of more than two channels.
    bool IsUsable() const;
    int Channels() const { return _info.channels; }
    int SampleRate() const { return _info.samplerate; }
    std::size_t SampleCount() const { return static_cast<std::size_t>(_info.frames * _info.channels); }
    float Seconds() const { return static_cast<float>(_info.frames) / static_cast<float>(_info.samplerate); }

    void Seek(float seconds);
    /// Channels are interleaved. Returns the part of `samples` that was filled, which is empty at the file's end.
    std::span<const float> Read(std::span<float> samples);

private:
    SF_INFO _info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> _file;
};

}  // namespace Engine
