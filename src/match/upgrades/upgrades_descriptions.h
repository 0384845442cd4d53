#pragma once

#include <vector>

#include "core/localization/localized_string.h"
#include "core/prelude.h"
#include "engine/assets/asset.h"

namespace Quorvil {

struct DescriptionEntry {
    void Describe(Fields& fields);
    const std::string& GetLocalizedText() const { return Text.GetLocalizedText(); }

    LocalizedString Text;
};

/// A list of texts about upgrades, for tools. The upgrade screen reads each node's own `Description`.
class UpgradesDescriptions : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<DescriptionEntry> Entries;
};

}  // namespace Quorvil
