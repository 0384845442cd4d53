#pragma once

#include "core/prelude.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace Quorvil {

/// The one component of a type, found in the scene or made on first use. Once it has been destroyed there is no other,
/// unless `T` overrides `OnDestroy`.
template <class T>
class Singleton : public Component {
public:
    /// Nothing once the game is shutting down.
    static T* Instance() {
        if (World::IsShuttingDown() || World::Get<State>().ShuttingDown) {
            Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", DottedName());
            return nullptr;
        }
        Ref<T>& instance = World::Get<State>().Instance;
        if (!instance) instance = Scenes::Find<T>();
        if (!instance) instance = &Scenes::Create(DottedName() + " (Singleton)").template Add<T>();
        return instance;
    }

private:
    struct State {
        Ref<T> Instance;
        bool ShuttingDown = false;
    };

    void OnDestroy() override { World::Get<State>().ShuttingDown = true; }

    static std::string DottedName() {
        std::string name = FullTypeName(typeid(T));
        std::ranges::replace(name, ':', '.');
        for (auto at = name.find(".."); at != std::string::npos; at = name.find("..")) name.erase(at, 1);
        return name;
    }
};

}  // namespace Quorvil
