#pragma once

#include "core/content/missions.h"
#include "core/localization/localized_string.h"
#include "core/prelude.h"
#include "engine/assets/asset.h"

namespace Engine {
class Sprite;
}

namespace Quorvil {

/// A mission as the map shows it. The asset of mission 7 is named "Level7".
class LevelData : public Asset {
public:
    void Describe(Fields& fields) override;
    int Number() const { return Missions::NumberOfAsset(AssetName()); }

    LocalizedString Name;
    LocalizedString Description;
    std::string SceneToLoad;
    Ref<Sprite> Screenshot;
};

}  // namespace Quorvil
