/*
 * Checks the game's text catalogs against one another, against the fonts and against the data that
 * refers to them. English is the yardstick: the other languages are compared with it key by key,
 * and the search for unused texts starts from its keys. Each test reads the catalogs afresh from
 * the assets, so it may erase entries from its own copy and report whatever is left over.
 */
#include <regex>

#include <gmock/gmock.h>

#include "core/localization/localization_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "support/content_test.h"
#include "ui/level/dialogue.h"

namespace Quorvil {
namespace {

using Catalog = std::map<std::string, std::string>;

Catalog TextsOf(Language language) {
    return ReadValue<Catalog>(Assets::ReadData(fmt::format("Texts/{}", EnumName(language))));
}

// A multiset ignores order but keeps count, so a translation may move its placeholders but not
// drop or repeat one: "{1} {0}" matches "{0} {1}", while "{0} {0}" does not.
std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern), {}};
}

using Texts = ContentTest;

TEST_F(Texts, EveryLanguageTranslatesEveryKeyAndKeepsItsPlaceholders) {
    const std::regex placeholder(R"(\{[^}]*\}|</?[a-z]+[^>]*>)");
    // Text that equals the English is reported only if it has three lowercase letters in a row, so
    // "100%" or "OK" may stay the same.
    const std::regex word("[a-z]{3}");
    // Words that German or Spanish spell as English does.
    const std::set<std::string> loanWords{"Boss",    "Buggy",  "Hack",     "Mission", "Pause",    "Radius",
                                          "Railgun", "Slalom", "Teleport", "Ultra",   "Upgrades", "Base"};

    const Catalog english = TextsOf(Language::English);
    ASSERT_EQ(LocalizationManager::Languages().size(), 5u);
    for (const Language language : LocalizationManager::Languages()) {
        SCOPED_TRACE(EnumName(language));
        Catalog texts = TextsOf(language);
        for (const auto& [key, original] : english) {
            // For a missing key the subscript inserts an empty text, which fails the check for ""
            // below. The erase then removes it again, so that only keys unknown to English are
            // left at the end.
            const std::string text = texts[key];
            texts.erase(key);
            EXPECT_NE(text, "") << key;
            EXPECT_EQ(Matches(text, placeholder), Matches(original, placeholder)) << key;
            const bool isName = key.ends_with(".names") || text == "Backspace";  // As it is printed on the key.
            const bool latin = language == Language::German || language == Language::Spanish;
            if (language == Language::English || isName || (latin && loanWords.contains(text))) continue;
            EXPECT_FALSE(text == original && std::regex_search(text, word)) << key << " is still " << text;
        }
        EXPECT_THAT(texts, testing::IsEmpty()) << "English has no such keys";
    }
}

TEST_F(Texts, TheFontsHaveEveryCharacter) {
    for (const Language language : LocalizationManager::Languages()) {
        Font& font = Assets::Load<Font>(language == Language::ChineseSimplified ? "Fonts/Chinese" : Font::DefaultPath);
        for (const auto& [key, text] : TextsOf(language)) {
            const auto isMissing = [&](const StyledCharacter& character) {
                // A line break draws nothing and needs no glyph. Index 0 is taken as the font's
                // sign for a character it lacks, and both variants that the flag selects must have
                // the character.
                return character.Code != '\n' && (font.Find(character.Code, false).Found->Index == 0 ||
                                                  font.Find(character.Code, true).Found->Index == 0);
            };
            EXPECT_FALSE(std::ranges::any_of(ReadMarkup(text, 1), isMissing)) << key << ": " << text;
        }
    }
}

TEST_F(Texts, EachIsShownOrSpokenSomewhere) {
    Catalog unused = TextsOf(Language::English);
    // Without a slash, rfind gives npos, and npos + 1 wraps round to 0, so a plain key is taken
    // whole. From a path only the part after the last slash is left.
    const auto strikeOut = [&](const DataNode& node) {
        // A clip is named after the text that it speaks.
        if (node.IsScalar()) unused.erase(node.AsString().substr(node.AsString().rfind('/') + 1));
    };
    for (const std::string& path : WholeFiles()) Visit(Descriptions::OfFile(path), strikeOut);
    for (const std::string& path : GameFiles("Data/UpgradeNodes")) Visit(Assets::ReadData(path), strikeOut);
    for (const auto& [key, text] : unused) ADD_FAILURE() << "nothing uses " << key;
}

TEST_F(Texts, EveryMissionOpensWithPhrasesThatTheRightVoiceSpeaks) {
    for (int mission = 1; mission < Missions::Count; ++mission) {
        const std::string path = fmt::format("Data/Dialogues/Level{}", mission);
        const auto& phrases = Assets::Load<Dialogue>(path).Entries;
        EXPECT_GE(phrases.size(), 2u) << path;
        for (std::size_t i = 0; i < phrases.size(); ++i) {
            ASSERT_TRUE(phrases[i].Character && phrases[i].Character->Icon && phrases[i].Audio) << path;
            std::string speaker(phrases[i].Character->AssetName());
            speaker[0] = static_cast<char>(std::tolower(speaker[0]));
            // Phrases are counted from one in the key and from zero in the list. The second phrase
            // of mission 3, spoken by a character asset named Pilot, must have the key
            // "dialogue.3.2.pilot".
            const std::string key = fmt::format("dialogue.{}.{}.{}", mission, i + 1, speaker);
            // The text's key is read from the raw data and the clip's name from the loaded asset.
            // Both must equal the same key, which ties words, voice and speaker together.
            EXPECT_EQ(Assets::ReadData(path)["Entries"].AsList()[i]["Text"].AsString(), key);
            EXPECT_EQ(phrases[i].Audio->AssetName(), key);
        }
    }
}

}  // namespace
}  // namespace Quorvil
