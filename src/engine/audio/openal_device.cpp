/*
 * Owns a device and the context made on it: without a device there is no context, and the context
 * is destroyed before its device is closed.
 */
#include "engine/audio/openal_device.h"

namespace Engine {

OpenAlDevice::OpenAlDevice(ALCdevice* device, std::vector<ALCint> attributes) : _device(device) {
    if (!_device) return;
    // The 0 ends the list for OpenAL, so the caller's pairs must come without one.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    _context = alcCreateContext(_device, attributes.data());
}

OpenAlDevice::~OpenAlDevice() {
    if (_context) {
        if (alcGetCurrentContext() == _context) alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device) alcCloseDevice(_device);
}

bool OpenAlDevice::IsConnected() const {
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(_device, ALC_CONNECTED, 1, &connected);
    return connected != ALC_FALSE;
}

void OpenAlDevice::MakeCurrent() const {
    if (alcGetCurrentContext() != _context) alcMakeContextCurrent(_context);
}

}  // namespace Engine
