/*
 * Keeps the world's one headset and its last two states, and forwards calls to the device only
 * while a session is active. The calls build on each other: Attach supplies the device, Connect
 * finds its model, and Start subscribes the per-frame read to the input phase. That read then
 * drives the signals the other XR classes listen to.
 */
#include "engine/xr/xr.h"

#include <cctype>
#include <stdexcept>
#include <utility>

#include "engine/scene/world.h"
#include "engine/xr/headset.h"

namespace Engine {
namespace {

// Compares only lower-case letters and digits, so "Quest 2" is matched as "quest2". "Quest 3"
// becomes "quest3", which neither contains "quest2" nor ends with "quest", and so counts as Other.
HeadsetModel ModelNamed(std::string_view systemName) {
    std::string name;
    for (const unsigned char letter : systemName) {
        if (std::isalnum(letter)) name += static_cast<char>(std::tolower(letter));
    }
    if (name.find("quest2") != name.npos) return HeadsetModel::Quest2;
    return name.ends_with("quest") ? HeadsetModel::Quest : HeadsetModel::Other;
}

struct XrSystem : Tracked {
    void BeginFrame() {
        // The new state is read in full before the old one moves to Previous. Both are in place
        // before any signal is raised, so subscribers can compare them.
        Previous = std::exchange(State, Device->BeginFrame());
        Updated.Emit();
        if (State.IsMounted != Previous.IsMounted) (State.IsMounted ? Mounted : Unmounted).Emit();
        if (State.IsExitRequested) World::Quit();
    }

    std::unique_ptr<Headset> Device;
    HeadsetModel Model = HeadsetModel::None;  ///< None while no headset is connected.
    bool IsActive = false;
    HeadsetState State;
    HeadsetState Previous;
    Signal<> Updated;
    Signal<> Mounted;
    Signal<> Unmounted;
};

XrSystem& System() {
    return World::Get<XrSystem>();
}

}  // namespace

void XR::Attach(std::unique_ptr<Headset> headset) {
    if (IsConnected()) throw std::logic_error("A headset is in use already");
    System().Device = std::move(headset);
}

bool XR::Connect() {
    XrSystem& system = System();
    // Once connected, a repeated call does not touch the device again.
    if (!IsConnected() && system.Device && system.Device->Connect()) {
        system.Model = ModelNamed(system.Device->SystemName());
    }
    return IsConnected();
}

bool XR::IsConnected() {
    return System().Model != HeadsetModel::None;
}

bool XR::Start() {
    XrSystem& system = System();
    if (system.IsActive || !IsConnected()) return system.IsActive;

    system.IsActive = system.Device->Start();
    if (system.IsActive) {
        // Reached once at most, as the check above returns early when active; a second
        // subscription would read the headset twice a frame.
        World::On(Phase::Input).Subscribe(&system, &XrSystem::BeginFrame);
    } else {
        // The model doubles as the connection flag, so clearing it lets Connect or Attach be
        // called again.
        system.Model = HeadsetModel::None;
    }
    return system.IsActive;
}

bool XR::IsActive() {
    return System().IsActive;
}

void XR::DrawFrame() {
    if (IsActive()) System().Device->EndFrame();
}

const HeadsetState& XR::State() {
    return System().State;
}

const HeadsetState& XR::PreviousState() {
    return System().Previous;
}

Signal<>& XR::Updated() {
    return System().Updated;
}

Signal<>& XR::Mounted() {
    return System().Mounted;
}

Signal<>& XR::Unmounted() {
    return System().Unmounted;
}

HeadsetModel XR::Model() {
    return System().Model;
}

void XR::SetFoveation(FoveationLevel level, bool dynamic) {
    if (IsActive()) System().Device->SetFoveation(level, dynamic);
}

std::vector<float> XR::RefreshRates() {
    return IsActive() ? System().Device->RefreshRates() : std::vector<float>();
}

float XR::RefreshRate() {
    return IsActive() ? System().Device->RefreshRate() : 0;
}

bool XR::RequestRefreshRate(float hertz) {
    return IsActive() && System().Device->RequestRefreshRate(hertz);
}

void XR::Vibrate(HandSide hand, float amplitude, float hertz, float seconds) {
    // A negative amplitude becomes 0 and 1.5 becomes 1.
    if (IsActive()) System().Device->Vibrate(hand, amplitude > 0 ? std::min(amplitude, 1.0f) : 0, hertz, seconds);
}

}  // namespace Engine
