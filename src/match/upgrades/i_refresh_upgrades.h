#pragma once

namespace Quorvil {

class IRefreshUpgrades {
public:
    virtual ~IRefreshUpgrades() = default;
    /// Reads the upgraded values again.
    virtual void RefreshUpgrades() = 0;
};

}  // namespace Quorvil
