#pragma once

#include "core/prelude.h"

namespace Quorvil {

class ISuperWeapon {
public:
    virtual ~ISuperWeapon() = default;
    /// Once, as the level starts.
    virtual void Init() = 0;
    /// Does nothing during the cooldown.
    virtual void Shoot(Vec3 point) = 0;
};

}  // namespace Quorvil
