#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <vector>

namespace Engine {

/// An OpenAL device with its context, behind a limiter so that a busy fight cannot clip. Private to this folder.
class OpenAlDevice {
public:
    /// Takes over `device`, which may be null. `attributes` are pairs of a context attribute and its value.
    OpenAlDevice(ALCdevice* device, std::vector<ALCint> attributes);
    ~OpenAlDevice();
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    bool IsOpen() const { return _context != nullptr; }
    bool IsConnected() const;
    ALCdevice* Handle() const { return _device; }

    /// OpenAL's calls go to whichever context is current, and two exist while one output replaces another.
    void MakeCurrent() const;

private:
    ALCdevice* _device;
    ALCcontext* _context = nullptr;
};

}  // namespace Engine
