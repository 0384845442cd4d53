#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/parsed.h"

namespace Quorvil {

class UpgradeGraph;

struct BoughtUpgrade {
    std::string Type;  ///< The graph's asset name.
    int Id = 0;
};

/// What the save holds about upgrades.
struct UpgradeContainer {
    using Flags = std::map<int, bool>;

    /// By graph name and node id. A node that is missing has not been bought.
    std::map<std::string, Flags, std::less<>> Data;
    /// The purchases whose hints have not been shown, oldest first.
    std::vector<BoughtUpgrade> BoughtUpgrades;

    /// The graph's flags, entered with nothing bought when it has none yet.
    Flags& ResolveGraph(const UpgradeGraph& graph);

    /// A flag or a purchase that cannot be read is left out.
    static Parsed<UpgradeContainer> FromJson(std::string_view text);
    std::string ToJson() const;
};

}  // namespace Quorvil
