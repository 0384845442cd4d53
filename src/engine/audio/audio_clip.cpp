#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"
#include "engine/audio/sound_file.h"

namespace Engine {

std::unique_ptr<AudioClip> AudioClip::FromFile(std::string_view path) {
    auto file = Assets::FindFile(std::string(path) + ".ogg");
    if (!file) file = Assets::FindFile(std::string(path) + ".wav");
    if (!file) return nullptr;

    const SoundFile sound(*file);
    if (!sound.IsUsable()) throw DataError(file->string() + ": not a readable mono or stereo sound");
    auto clip = std::make_unique<AudioClip>();
    clip->_file = *file;
    clip->_length = sound.Seconds();
    return clip;
}

}  // namespace Engine
