/*
 * Wraps one libsndfile handle, whose position is moved by seeking and reading alike.
 */
#include "engine/audio/sound_file.h"

#include <algorithm>

namespace Engine {

// `_info` must stay declared before `_file`: it is then already zeroed when sf_open fills it in.
SoundFile::SoundFile(const std::filesystem::path& path) : _file(sf_open(path.c_str(), SFM_READ, &_info), sf_close) {}

bool SoundFile::IsUsable() const {
    const bool lengthKnown = _info.frames > 0 && _info.frames != SF_COUNT_MAX;
    return _file && lengthKnown && _info.channels <= 2;
}

void SoundFile::Seek(float seconds) {
    const auto frame = static_cast<sf_count_t>(static_cast<double>(seconds) * _info.samplerate);
    // Two seconds at 44100 Hz is frame 88200; a time past the end is held there.
    sf_seek(_file.get(), std::min(frame, _info.frames), SEEK_SET);
}

std::span<const float> SoundFile::Read(std::span<float> samples) {
    const sf_count_t count = sf_read_float(_file.get(), samples.data(), static_cast<sf_count_t>(samples.size()));
    return samples.first(static_cast<std::size_t>(std::max<sf_count_t>(count, 0)));
}

}  // namespace Engine
