#pragma once

#include "core/context/qv_project_context.h"
#include "core/store/oculus_provider.h"
#include "engine/store/store.h"

namespace Quorvil {

/// What the booted game's store holds, once it has caught up with every request.
inline std::vector<std::string> UnlockedAchievements() {
    Store& store = dynamic_cast<OculusProvider&>(*QVProjectContext::Resolve<IStoreProvider>()).GetStore();
    const Tracked reader;
    std::vector<std::string> names;
    store.ReadUnlocked(&reader, [&](const auto& reply) { names = reply.Value; });
    store.Flush();
    return names;
}

}  // namespace Quorvil
