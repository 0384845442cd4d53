#pragma once

#include "core/content/balance_container.h"
#include "engine/canvas/text.h"
#include "engine/scene/world.h"

namespace Quorvil {

/// Destroys a developer's read-out, which may be null, unless the game runs in the editor with `UseDebug` on.
inline void KeepOnlyForDebugging(TextBase* label) {
    if (label && !(BalanceContainer::Instance().UseDebug && World::IsEditor())) label->Object().Destroy();
}

}  // namespace Quorvil
