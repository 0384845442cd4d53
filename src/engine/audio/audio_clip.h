#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/assets/asset.h"

namespace Engine {

/// A baked sound file, .ogg or .wav. Loading reads only its header: samples are decoded by an output.
class AudioClip : public Asset {
public:
    static std::unique_ptr<AudioClip> FromFile(std::string_view path);

    /// Seconds at pitch 1.
    float Length() const { return _length; }
    const std::filesystem::path& File() const { return _file; }

    /// Long clips are decoded piece by piece as they play; the others once, and kept.
    bool IsStreamed() const { return _streamed; }

private:
    std::filesystem::path _file;
    float _length = 0;
    bool _streamed = false;
};

}  // namespace Engine
