/*
 * Renders OpenAL's mix into memory on request. The loopback and its outputs share the device,
 * which lives until the last of them is gone.
 */
#include "engine/audio/audio_loopback.h"

#include <stdexcept>

#include "engine/audio/openal_output.h"

namespace Engine {

AudioLoopback::AudioLoopback() {
    const std::vector<ALCint> format = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,           ALC_FREQUENCY,   SampleRate};
    _device = std::make_shared<OpenAlDevice>(alcLoopbackOpenDeviceSOFT(nullptr), format);
    if (!_device->IsOpen()) throw std::runtime_error("OpenAL's loopback device could not be opened");
}

std::unique_ptr<AudioOutput> AudioLoopback::MakeOutput() {
    return std::make_unique<OpenAlOutput>(_device);
}

std::vector<Vec2> AudioLoopback::Listen(float seconds) {
    // Each element is one stereo frame of two floats, as the format above asks for. Half a second
    // gives 22050 of them, and a fraction of a frame is dropped.
    std::vector<Vec2> samples(static_cast<std::size_t>(seconds * SampleRate));
    alcRenderSamplesSOFT(_device->Handle(), samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

}  // namespace Engine
