#include "engine/xr/xr.h"

#include <cctype>
#include <stdexcept>
#include <utility>

#include "engine/scene/world.h"
#include "engine/xr/headset.h"

namespace Engine {
namespace {

SystemHeadset ModelNamed(std::string_view systemName) {
    std::string name;
    for (const unsigned char letter : systemName) {
        if (std::isalnum(letter)) name += static_cast<char>(std::tolower(letter));
    }
    if (name.find("quest2") != name.npos) return SystemHeadset::Quest2;
    return name.ends_with("quest") ? SystemHeadset::Quest : SystemHeadset::Other;
}

struct XrSystem : Tracked {
    void BeginFrame() {
        Previous = std::exchange(State, Device->BeginFrame());
        Updated.Emit();
        if (State.IsMounted != Previous.IsMounted) (State.IsMounted ? Mounted : Unmounted).Emit();
        if (State.IsExitRequested) World::Quit();
    }

    std::unique_ptr<Headset> Device;
    SystemHeadset Model = SystemHeadset::None;  ///< None while the loader is inactive.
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
    if (IsLoaderActive()) throw std::logic_error("A headset is in use already");
    System().Device = std::move(headset);
}

bool XR::InitializeLoader() {
    XrSystem& system = System();
    if (!IsLoaderActive() && system.Device && system.Device->Connect()) {
        system.Model = ModelNamed(system.Device->SystemName());
    }
    return IsLoaderActive();
}

bool XR::IsLoaderActive() {
    return System().Model != SystemHeadset::None;
}

bool XR::StartSubsystems() {
    XrSystem& system = System();
    if (system.IsActive || !IsLoaderActive()) return system.IsActive;

    system.IsActive = system.Device->Start();
    if (system.IsActive) {
        World::On(Phase::Input).Subscribe(&system, &XrSystem::BeginFrame);
    } else {
        system.Model = SystemHeadset::None;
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

SystemHeadset XR::GetSystemHeadsetType() {
    return System().Model;
}

void XR::SetFoveation(FoveationLevel level, bool dynamic) {
    if (IsActive()) System().Device->SetFoveation(level, dynamic);
}

std::vector<float> XR::AvailableRefreshRates() {
    return IsActive() ? System().Device->RefreshRates() : std::vector<float>();
}

float XR::RefreshRate() {
    return IsActive() ? System().Device->RefreshRate() : 0;
}

bool XR::TrySetRefreshRate(float hertz) {
    return IsActive() && System().Device->RequestRefreshRate(hertz);
}

void XR::Vibrate(XRNode hand, float amplitude, float hertz, float seconds) {
    if (IsActive()) System().Device->Vibrate(hand, amplitude > 0 ? std::min(amplitude, 1.0f) : 0, hertz, seconds);
}

}  // namespace Engine
