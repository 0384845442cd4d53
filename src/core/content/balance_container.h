#pragma once

#include <vector>

#include "core/content/missions.h"
#include "core/localization/language.h"
#include "core/prelude.h"
#include "engine/assets/asset.h"
#include "engine/xr/headset_state.h"

namespace Engine {
class Font;
}

namespace Quorvil {

/// The tuning that belongs to no level, tower or upgrade.
class BalanceContainer : public Asset {
public:
    static BalanceContainer& Instance();

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    Font* FontFor(Language language) const;
    Font* RichFontFor(Language language) const;

    FoveationLevel FFRQuest1 = FoveationLevel::Off;
    FoveationLevel FFRQuest2 = FoveationLevel::Off;
    std::vector<float> DifficultyMultiplier;  ///< The share of their strength that creeps gain with each wave.
    std::vector<int> SkillPoints = std::vector<int>(Missions::Count);  ///< For a flawless win, by mission.
    float SkillPointsMultiplier = 1.85f;
    float AchievementCreepDistance = 1;  ///< Metres from the base within which a kill is a close call.
    bool UseDebug = false;               ///< Shows developers' read-outs, in the editor.
    float Cooldown = 30;                 ///< Seconds over which the bonus for an early wave runs out.
    Ref<Font> EnglishFont;
    Ref<Font> EnglishFontTMP;
    Ref<Font> GermanFont;
    Ref<Font> GermanFontTMP;
    Ref<Font> ChineseFont;
    Ref<Font> ChineseFontTMP;
    float ChineseFontMultiplier = 1.5f;
};

}  // namespace Quorvil
