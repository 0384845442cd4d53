#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/execution_order.h"
#include "core/prelude.h"
#include "engine/scene/scenes.h"

namespace Quorvil {

/// Creates and registers the services of a context that this layer cannot name. Sits on the context's object.
template <class Context>
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void Install(Context& context) = 0;
};

/// A service that is a list of templates, ordered by their `Id`.
template <class T>
struct Templates : Tracked {
    std::vector<Ref<T>> All;
};

/// Services by their exact static type.
class BaseContext : public Component {
public:
    /// The first registration of a type wins, even one of nothing. Gives its argument back.
    template <class TService>
    TService* Register(TService* service) {
        _services.try_emplace(typeid(TService), Entry{service, Ref<TService>(service).Life()});
        return service;
    }

    /// Null when none is registered, or it is gone.
    template <class TService>
    TService* Resolve() const {
        const auto found = _services.find(typeid(TService));
        if (found == _services.end() || !found->second.Life.IsAlive()) return nullptr;
        return static_cast<TService*>(found->second.Service);
    }

    /// Keeps a plain object for as long as this context lives.
    template <class T>
    T& Own(std::unique_ptr<T> object) {
        return static_cast<T&>(*_owned.emplace_back(std::move(object)));
    }

protected:
    template <class TService>
    static TService& CreateOnNewObject() {
        return Scenes::Create(TypeName(typeid(TService))).Add<TService>();
    }

private:
    struct Entry {
        void* Service;
        LifeId Life;
    };

    int Order() const override { return ExecutionOrder::Contexts; }

    std::unordered_map<std::type_index, Entry> _services;
    std::vector<std::unique_ptr<Tracked>> _owned;
};

}  // namespace Quorvil
