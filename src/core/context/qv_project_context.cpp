/*
 * Boots the services that outlive scenes and keeps them running. `Load` finds or creates the one
 * context; a new one goes through `Initialize`, which sets up audio, saves and localization and
 * then calls the installer. `Start` settles whether the game runs in VR and registers the matching
 * input. From then on `Update` sets foveation, reports focus changes and ticks the projectile
 * pools.
 */
#include "core/context/qv_project_context.h"

#include "core/audio/music_container.h"
#include "core/audio/qv_audio.h"
#include "core/content/balance_container.h"
#include "core/context/device_detector.h"
#include "core/input/i_input.h"
#include "core/localization/localization_manager.h"
#include "core/save/save_manager.h"
#include "engine/assets/fields.h"
#include "engine/scene/world.h"
#include "engine/xr/xr.h"

namespace Quorvil {

REGISTER_TYPE(QVProjectContext);

Ref<QVProjectContext> QVProjectContext::Current;

void QVProjectContext::Load() {
    if (!Current) Current = Scenes::Find<QVProjectContext>();
    // Only a context created below is initialized here; one already current or found in the scene
    // is left as it is.
    if (Current) return;
    try {
        // Assigned before `Initialize`, so that code running during the boot can already call the
        // static `Resolve`.
        Current = &Instantiate(Assets::Load<QVProjectContext>("QVProjectContext"));
        Current->Initialize();
    } catch (const std::exception& failure) {
        Log::Error("Quorvil cannot start: {}", failure.what());
        World::Quit(EXIT_FAILURE);
    }
}

void QVProjectContext::Describe(Fields& fields) {
    fields.Required("AudioManagerPrefab", AudioManagerPrefab);
}

void QVProjectContext::Initialize() {
    Object().MakePersistent();
    MusicContainer::Load();

    QVAudio& audio = Instantiate(*AudioManagerPrefab, &Object());
    audio.Initialize();

    // Saves work on the mixer of the audio component, which therefore has to exist first.
    SaveManager& saves = Own(std::make_unique<SaveManager>(*audio.Mixer));
    saves.Initialize();

    LocalizationManager& localization = Instantiate(Assets::Load<LocalizationManager>(LocalizationManager::Path));
    localization.Object().MakePersistent();

    _detector = Register(&Own(std::make_unique<DeviceDetector>()));
    Register(&saves);
    Register(&localization);

    // Comes last so that the installer can resolve the services above. It cannot replace them,
    // since the first registration of a type wins.
    Object().Require<IInstaller<QVProjectContext>>().Install(*this);
}

void QVProjectContext::Start() {
    const SaveManager* saves = Resolve<SaveManager>();
    // In the editor, the save's non-VR setting keeps `StartXR` from being called at all.
    const bool vr = !(World::IsEditor() && saves && saves->UseNonVr()) && StartXR();
    _nonVREnabled = !vr;
    // The result, this flag and the input are all in place before `VrInitialized` runs, so a
    // listener can query the mode or resolve `IInput` straight away.
    _vrCheckFinished = true;
    Register(&Assets::Load<IInput>(vr ? "Data/Settings/OculusInput" : "Data/Settings/NonVRInput"));
    VrInitialized.Execute(vr);
}

bool QVProjectContext::StartXR() {
    Log::Info("Initializing XR...");
    // Connecting must succeed before the start is tried. Either failure returns false, and the
    // game goes on with the flat screen input.
    if (!XR::Connect()) {
        Log::Info("Initializing XR Failed. Directing to Normal Interaciton Mode...!.");
        return false;
    }
    Log::Info("Initialization Finished.Starting XR Subsystems...");
    if (!XR::Start()) {
        Log::Error("Starting Subsystems Failed. Directing to Normal Interaciton Mode...!");
        return false;
    }
    Log::Info("All Subsystems Started!");
    return true;
}

void QVProjectContext::Update() {
    const BalanceContainer& balance = BalanceContainer::Instance();
    // Without a detector the first generation is assumed.
    const bool firstGeneration = !_detector || _detector->GetDevice() == XRDevice::OculusQuest;
    XR::SetFoveation(firstGeneration ? balance.FFRQuest1 : balance.FFRQuest2, true);

    const bool focus = XR::HasInputFocus();
    // The previous focus starts as false, so gaining it for the first time is reported, but
    // starting without it is not.
    if (std::exchange(_prevFocus, focus) != focus) VRFocus.Emit(focus);

    for (const auto& pool : _pools) pool->Tick();
}

Routine QVProjectContext::KeepHighestRefreshRate() {
    constexpr float AssumedRate = 72;

    while (true) {
        co_await Seconds(1);
        const float current = XR::RefreshRate();
        // Without a positive current rate there is nothing to compare, so the loop waits another
        // second.
        if (current <= 0) continue;
        const std::vector<float> rates = XR::RefreshRates();
        // `max` needs at least one element, hence the assumed rate for an empty list.
        const float highest = rates.empty() ? AssumedRate : std::ranges::max(rates);
        if (highest <= current || !XR::RequestRefreshRate(highest)) continue;
        // At 90 Hz both values become about 0.011 seconds. They change only after the request
        // succeeds, so a refused one leaves the timing alone.
        Time::SetPhysicsStep(1 / highest);
        Time::SetMaxDelta(1 / highest);
    }
}

}  // namespace Quorvil
