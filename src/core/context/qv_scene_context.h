#pragma once

#include "core/context/base_context.h"
#include "engine/assets/assets.h"

namespace Quorvil {

/// The services of one level. They are there from the moment it wakes, which it does before the level's other
/// components.
class QVSceneContext : public BaseContext {
public:
    /// Nothing while no level runs.
    static Ref<QVSceneContext> Current;

    template <class TService>
    static TService* Resolve() {
        return Current ? Current->BaseContext::Resolve<TService>() : nullptr;
    }

    /// Registers the scene's one instance of a type, or nothing.
    template <class TService>
    void RegisterFromScene() {
        Register(Scenes::Find<TService>(Inactive::Include));
    }

    template <class TService>
    TService& CreateService(std::string_view prefab) {
        return SetUp(Instantiate(Assets::Load<TService>(prefab)));
    }
    template <class TService>
    TService& CreateService() {
        return SetUp(CreateOnNewObject<TService>());
    }

private:
    void Awake() override;

    template <class TService>
    TService& SetUp(TService& service) {
        service.Initialize();
        return *Register(&service);
    }
};

}  // namespace Quorvil
