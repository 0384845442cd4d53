/*
 * Changes the language while a scene is loaded and checks that its texts, fonts, sizes and
 * pictures follow. The scene holds a text with a catalog key, one with its own translations and a
 * size override, and a picture with two sprites.
 */
#include "core/content/balance_container.h"
#include "core/localization/localization_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "support/game_test.h"

namespace Quorvil {
namespace {

using Localization = GameTest;

TEST_F(Localization, AChangeOfLanguageChangesTextsFontsSizesAndPictures) {
    Boot();
    BalanceContainer& balance = BalanceContainer::Instance();
    balance.ChineseFontMultiplier = 1.5f;
    LoadScene("Texts", R"(
Children:
  Plain:
    RectTransform:
    Text: {Size: 15}
    LocalizeText: {Data: upgrade.damage.title}
  Rich:
    RectTransform:
    RichText: {Size: 20}
    LocalizeText: {Data: {English: One, German: ""}}
    FontOverride: {Sizes: [{Language: German, Size: 40}]}
  Picture:
    RectTransform:
    Image:
    LocalizeImage: {Sprites: [Art/Icons/Level1, Art/Icons/Level2]})");
    Step(3);
    const Text& plain = Scenes::FindObject("Plain")->Require<Text>();
    const RichText& rich = Scenes::FindObject("Rich")->Require<RichText>();
    const Image& picture = Scenes::FindObject("Picture")->Require<Image>();
    EXPECT_EQ(plain.GetText(), "Damage");

    LocalizationManager::SetCurrentLanguage(Language::Russian);
    LocalizationManager::SetCurrentLanguage(Language::ChineseSimplified);
    EXPECT_EQ(plain.GetText(), "伤害");
    EXPECT_EQ(&plain.GetFont(), balance.ChineseFont);
    // 15 * 1.5 is 22.5, which must come out as 22.
    EXPECT_EQ(plain.FontSize(), 22);
    EXPECT_EQ(picture.GetSprite()->AssetName(), "Level2");

    LocalizationManager::SetCurrentLanguage(Language::German);
    EXPECT_EQ(&plain.GetFont(), balance.GermanFont);
    // Back at 15, which shows that the multiplier works on the size from the scene and not on the
    // last one shown.
    EXPECT_EQ(plain.FontSize(), 15);
    EXPECT_EQ(rich.FontSize(), 40);
    // An empty translation counts as missing and shows this filler, not the English "One".
    EXPECT_EQ(rich.GetText(), "???????MISSING TEXT?????????");
}

}  // namespace
}  // namespace Quorvil
