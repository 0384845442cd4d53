#pragma once

#include "core/context/base_context.h"
#include "core/context/i_projectiles_pool.h"

namespace Quorvil {

class DeviceDetector;
class QVAudio;

/// The services that last as long as the process, the boot sequence that creates them, and the choice between the
/// headset and the flat screen.
class QVProjectContext : public BaseContext {
public:
    static Ref<QVProjectContext> Current;

    /// Makes sure that there is a project context. A boot that fails is logged and ends the game.
    static void Load();

    template <class TService>
    static TService* Resolve() {
        return Current ? Current->BaseContext::Resolve<TService>() : nullptr;
    }

    /// Whether the game runs with keyboard and mouse. Settled once `IsVRCheckFinished`.
    static bool IsNonVREnabled() { return Current && Current->_nonVREnabled; }
    static bool IsVRCheckFinished() { return Current && Current->_vrCheckFinished; }

    /// Calls `listener` with whether the game runs in VR: at once if that is settled, otherwise when it is.
    template <class Owner, class Listener>
    static void WhenVRChecked(Owner* owner, Listener listener) {
        if (IsVRCheckFinished()) return CallListener(owner, listener, !IsNonVREnabled());
        Current->VrInitialized.Subscribe(owner, listener);
    }

    void Describe(Fields& fields) override;
    void Initialize();

    template <class TService>
    TService& CreateService(bool registerIt) {
        TService& service = CreateOnNewObject<TService>();
        service.Object().MakePersistent();
        service.Initialize();
        if (registerIt) Register(&service);
        return service;
    }

    /// Pools are ticked every frame, in the order added.
    void AddPool(Ref<IProjectilesPool> pool) { _pools.push_back(pool); }

    /// Keeps the headset at its highest refresh rate, and the physics step in time with it.
    Routine KeepHighestRefreshRate();

    Ref<QVAudio> AudioManagerPrefab;
    Command<bool> VrInitialized;  ///< Once, with true for VR.
    Signal<> FadeOutStarted;
    Signal<bool> VRFocus;

private:
    void Start() override;
    void Update() override;
    bool StartXR();

    Ref<DeviceDetector> _detector;
    std::vector<Ref<IProjectilesPool>> _pools;
    bool _nonVREnabled = false;
    bool _vrCheckFinished = false;
    bool _prevFocus = false;
};

}  // namespace Quorvil
