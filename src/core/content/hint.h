#pragma once

#include "core/localization/localized_string.h"
#include "core/prelude.h"
#include "engine/assets/asset.h"

namespace Engine {
class Sprite;
}

namespace Quorvil {

/// A card that introduces an enemy or a tool.
class Hint : public Asset {
public:
    void Describe(Fields& fields) override;
    void GenerateId();

    std::string Id;  ///< A GUID, under which the save remembers that the card was shown.
    Ref<Sprite> Image;
    LocalizedString Title;
    LocalizedString Name;
    LocalizedString Description;
};

}  // namespace Quorvil
