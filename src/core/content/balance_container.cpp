/*
 * Loads the general tuning on first use, checks the length of its lists and picks fonts by
 * language. `Describe` ties the fields to their names in the data, and `OnLoaded` rejects lists
 * that are too short or of the wrong length.
 */
#include "core/content/balance_container.h"

#include "engine/assets/fields.h"
#include "engine/text/font.h"

namespace Quorvil {
namespace {

Font* Choose(Language language, Font* english, Font* german, Font* chinese) {
    // Spanish shares the German font. A language that is not named here falls back to the English
    // one.
    if (language == Language::German || language == Language::Spanish) return german;
    return language == Language::ChineseSimplified ? chinese : english;
}

}  // namespace

REGISTER_TYPE(BalanceContainer);

BalanceContainer& BalanceContainer::Instance() {
    static Ref<BalanceContainer> instance;
    // Loads on the first call, and again should the reference ever test as empty.
    if (!instance) instance = &Assets::Load<BalanceContainer>("Data/Balance");
    return *instance;
}

void BalanceContainer::Describe(Fields& fields) {
    fields.Optional("FFRQuest1", FFRQuest1);
    fields.Optional("FFRQuest2", FFRQuest2);
    fields.Required("DifficultyMultiplier", DifficultyMultiplier).NotNegative();
    // The default already holds one zero for each mission, so leaving this out still passes the
    // check in `OnLoaded`.
    fields.Optional("SkillPoints", SkillPoints).NotNegative();
    fields.Optional("SkillPointsMultiplier", SkillPointsMultiplier);
    fields.Optional("AchievementCreepDistance", AchievementCreepDistance);
    fields.Optional("UseDebug", UseDebug);
    fields.Optional("Cooldown", Cooldown).Positive();
    fields.Optional("EnglishFont", EnglishFont);
    fields.Optional("EnglishFontTMP", EnglishFontTMP);
    fields.Optional("GermanFont", GermanFont);
    fields.Optional("GermanFontTMP", GermanFontTMP);
    fields.Optional("ChineseFont", ChineseFont);
    fields.Optional("ChineseFontTMP", ChineseFontTMP);
    fields.Optional("ChineseFontMultiplier", ChineseFontMultiplier).Positive();
}

void BalanceContainer::OnLoaded() {
    if (DifficultyMultiplier.size() < 2) throw std::runtime_error("DifficultyMultiplier needs at least two entries");
    // Missions are numbered from 0, so 31 entries make 30 the last valid index. Raising
    // `Missions::Count` means extending the data as well.
    if (SkillPoints.size() != Missions::Count) throw std::runtime_error("SkillPoints needs one entry for each mission");
}

Font* BalanceContainer::FontFor(Language language) const {
    // The fonts are optional in the data, so the result can be null.
    return Choose(language, EnglishFont, GermanFont, ChineseFont);
}

Font* BalanceContainer::RichFontFor(Language language) const {
    return Choose(language, EnglishFontTMP, GermanFontTMP, ChineseFontTMP);
}

}  // namespace Quorvil
