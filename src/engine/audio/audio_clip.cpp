#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_file.h"

namespace Engine {
namespace {

// Seconds. What is compressed is speech or music, which is heard once, and would fill the memory level by level.
constexpr float LongestResident = 6;
constexpr float LongestCompressedResident = 2.5f;

}  // namespace

std::unique_ptr<AudioClip> AudioClip::FromFile(std::string_view path) {
    auto file = Assets::FindFile(std::string(path) + ".ogg");
    const bool compressed = file.has_value();
    if (!compressed) file = Assets::FindFile(std::string(path) + ".wav");
    if (!file) return nullptr;

    const SoundFile sound(*file);
    if (!sound.IsUsable()) throw DataError(file->string() + ": not a readable mono or stereo sound");
    auto clip = std::make_unique<AudioClip>();
    clip->_file = *file;
    clip->_length = sound.Seconds();
    clip->_streamed = clip->_length > (compressed ? LongestCompressedResident : LongestResident);
    if (!clip->_streamed) AudioSystem::Prepare(*clip);
    return clip;
}

}  // namespace Engine
