/*
 * Opens the system's default OpenAL device and wraps it in an output, or gives null after a
 * warning. Standard error is silenced only while the device is being opened.
 */
#include "engine/audio/audio_device.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/openal_output.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

/// Discards the standard error stream while it lives. With no sound card, the drivers below OpenAL fill a screen.
class QuietErrors {
public:
    // The duplicate keeps the real stream reachable for the destructor. The redirection covers the
    // whole process, so other threads' messages are lost meanwhile too.
    QuietErrors() : _saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietErrors() {
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    int _saved;
};

std::shared_ptr<OpenAlDevice> OpenDefaultDevice(AudioPanning panning) {
    const QuietErrors quiet;
    // With speakers the choice is left to OpenAL rather than HRTF being turned off.
    const ALCint hrtf = panning == AudioPanning::Headphones ? ALC_TRUE : ALC_DONT_CARE_SOFT;
    return std::make_shared<OpenAlDevice>(alcOpenDevice(nullptr), std::vector<ALCint>{ALC_HRTF_SOFT, hrtf});
}

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioDevice(AudioPanning panning) {
    // The silencing has ended once this returns, so the warning below can reach standard error.
    auto device = OpenDefaultDevice(panning);
    if (device->IsOpen()) return std::make_unique<OpenAlOutput>(std::move(device));
    Log::Warning("No sound device could be opened, so the game will be silent.");
    return nullptr;
}

}  // namespace Engine
