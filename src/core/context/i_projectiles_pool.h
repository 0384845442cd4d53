#pragma once

namespace Quorvil {

/// Projectiles move only when the project context ticks their pool.
class IProjectilesPool {
public:
    virtual ~IProjectilesPool() = default;
    virtual void Tick() = 0;
};

}  // namespace Quorvil
