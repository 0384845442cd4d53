/*
 * Checks how settings and progress are written, read back and rescued when the file is damaged,
 * edited by hand, linked elsewhere or impossible to write. The tests lay down files in the player
 * folder, open a save manager on them or boot the whole game, and then compare the files and the
 * log. Restart stands between two runs of the game, so that what the second run knows must come
 * from disk. Each record is JSON text held as a string inside the outer JSON file, so damage can
 * lie at either level.
 */
#include <sys/resource.h>

#include <csignal>

#include <gmock/gmock.h>

#include "core/content/level_data.h"
#include "core/localization/localization_manager.h"
#include "core/save/json.h"
#include "core/save/save_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/platform/files.h"
#include "engine/render/graphics.h"
#include "support/game_test.h"

namespace Quorvil {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Goes through text and back, so that the result has the form in which a new record stands in the
// file.
Json FreshSave() {
    return ParseJson(SaveData().ToJson());
}

class Saves : public GameTest {
protected:
    fs::path File(std::string_view name = "save.json") const { return PlayerFolder() / name; }

    /// Only the save manager, which is far quicker than a whole boot.
    static std::unique_ptr<SaveManager> Open() {
        // Opening may also write: several tests open a manager, drop it at once and then look at
        // what it made of the file.
        auto saves = std::make_unique<SaveManager>(Assets::Load<AudioMixer>("Data/Mixer"));
        saves->Initialize();
        return saves;
    }

    // Reads the file before changing it, so several calls build up one file with several entries.
    // The value goes in as it stands, which lets a test store a record that cannot be parsed.
    void Store(std::string_view key, std::string value) const {
        JsonPlayerPrefs prefs(File(), false);
        prefs.SetString(key, std::move(value));
        prefs.Save();
    }
};

TEST_F(Saves, AFirstStartWritesBothFilesAndHasSound) {
    Boot();
    EXPECT_EQ(Files::Read(File("editor.json")), "{\n  \"playerPrefs\": []\n}\n");
    // Compares the text itself, so the order of the entries and fields counts too. Only the start
    // is given, up to the second mission, as the rest repeats the pattern.
    EXPECT_THAT(Files::Read(File()), StartsWith(R"({
  "playerPrefs": [
    {
      "key": "quorvil_settings",
      "value": "{\"MusicVolume\":1.0,\"SfxVolume\":1.0,\"VoiceVolume\":1.0,\"Volume\":true,\"Language\":0,\"Quality\":1,\"Rotation\":1,\"SmoothRotation\":false,\"Teleport\":true,\"Move\":true,\"Height\":0.0,\"UsedCheat\":false}"
    },
    {
      "key": "quorvil_levels",
      "value": "{}"
    },
    {
      "key": "quorvil_save",
      "value": "{\"Levels\":[{\"Id\":0,\"Score\":0,\"Finished\":false,\"Open\":true,\"Rating\":-1,\"Leaderboards\":false},{\"Id\":1,)"));
    EXPECT_EQ(Service<SaveManager>().MasterChannel(), 0);
}

TEST_F(Saves, SettingsSurviveARestartAndTheFirstLanguageIsTheSystems) {
    // With no settings saved yet, the language is taken from the system's locale.
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    {
        const auto saves = Open();
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), Language::Russian);
        saves->Settings.Volume = false;
        saves->SetMusicChannel(0.1f);
        saves->SetLanguage(2);
        saves->Save();
    }
    // Clears what the first run left in memory, so that the values below can only come from the
    // file.
    Restart();
    const auto saves = Open();
    EXPECT_FLOAT_EQ(saves->MasterChannel(), -80);
    // Volumes are turned into decibels: 0.1 gives 20 * log10(0.1) = -20. With Volume off, the
    // master channel goes to -80 instead.
    EXPECT_FLOAT_EQ(saves->MusicChannel(), -20);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), Language::German);
}

TEST_F(Saves, HandEditedValuesAreBroughtIntoRange) {
    // Each value goes to the nearest end of its range: -3 to silence, heard as -60, 1e300 to full
    // volume, or 0 dB, the language to the last one and the quality to 0. The language number
    // would not even fit into 32 bits.
    Store("quorvil_settings", R"({"MusicVolume": -3, "SfxVolume": 1e300, "Language": 99999999999, "Quality": -2})");
    Store("quorvil_save", R"({"Levels": [{"Id": 4, "Rating": 9}, {"Id": 4, "Rating": 0}]})");
    const auto saves = Open();
    EXPECT_FLOAT_EQ(saves->MusicChannel(), -60);
    EXPECT_EQ(saves->SfxChannel(), 0);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), Language::ChineseSimplified);
    EXPECT_EQ(Graphics::QualityLevel(), 0);
    // The rating of 9 comes down to 2, and the second record for the same mission, with a rating
    // of 0, does not lower it.
    EXPECT_EQ(saves->RatingForLevel("level_4"), 2);
    EXPECT_EQ(saves->RatingForLevel(5), -1);
    EXPECT_TRUE(saves->IsLevelOpen(0));
    // A value out of range can still be read, so no copy is put aside.
    EXPECT_FALSE(fs::exists(File("save.json.unreadable")));
}

TEST_F(Saves, OneEncipheredByOpenSslLoadsAndIsWrittenBackPlain) {
    // A key that the game does not know, with a value outside ASCII, has to come through as well.
    Store("stranger", "ключ");
    Store("quorvil_last_level", "7");
    // The openssl tool does the enciphering, so Decrypt is tested against something other than its
    // own counterpart. printf adds no line break, which would change the digest, and 32 hex digits
    // make the 16 bytes that two-key triple DES takes.
    const std::string command = fmt::format(
        "cd '{}' && mv save.json plain && "
        "openssl enc -des-ede -a -K $(printf Muskadent | openssl md5 -r | cut -c1-32) -in plain -out save.json",
        PlayerFolder().string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(JsonPlayerPrefs::Decrypt(JsonPlayerPrefs::Encrypt("round trip")), "round trip");

    EXPECT_EQ(Open()->GetLastLevel(), 7);
    // Opening alone is enough to replace the enciphered file with plain text.
    EXPECT_THAT(Files::Read(File()), HasSubstr("\"value\": \"ключ\""));
}

TEST_F(Saves, OneCutOffAtAnyByteOpensAndIsKept) {
    Store("quorvil_settings", R"({"Quality": 3})");
    Store("quorvil_last_level", "7");
    const std::string whole = Files::Read(File());
    // The last byte is only the closing line break.
    for (std::size_t length = 0; length + 1 < whole.size(); ++length) {
        Files::Replace(File(), whole.substr(0, length));
        ASSERT_EQ(Open()->GetLastLevel(), 0);
        // Every cut has different contents and so needs a copy of its own, and earlier copies are
        // never overwritten. The first has no number and the next is .1, so the number equals the
        // length of the cut.
        const std::string kept = length == 0 ? "save.json.unreadable" : fmt::format("save.json.unreadable.{}", length);
        ASSERT_EQ(Files::Read(File(kept)), whole.substr(0, length));
        ASSERT_GT(CountLogged(kept), 0);
    }
}

TEST_F(Saves, AnUnreadableRecordIsKeptOnceAndCostsNoOther) {
    for (const char* key : {"quorvil_settings", "quorvil_save", "quorvil_upgrades"}) {
        Restart();
        fs::remove_all(PlayerFolder());
        Store("quorvil_last_level", "7");
        Store(key, std::string(100'000, '['));
        const std::string broken = Files::Read(File());
        // The first start puts the copy aside and writes a readable file. The second must then
        // find nothing wrong, or a copy ending in .1 would appear.
        for (int start = 0; start < 2; ++start) {
            Restart();
            Boot();
        }
        EXPECT_EQ(Service<SaveManager>().GetLastLevel(), 7) << key;
        EXPECT_EQ(Files::Read(File("save.json.unreadable")), broken) << key;
        EXPECT_FALSE(fs::exists(File("save.json.unreadable.1"))) << key;
    }
}

TEST_F(Saves, ANumberOfAnotherKindIsResetAndTheFileKeptWithOneWarning) {
    const struct {
        const char *key, *value;
    } cases[] = {
        {"quorvil_skillpoints", "22.0"},
        {"quorvil_skillpoints", "twenty-two"},
        {"quorvil_last_level", "7.0"},
        {"quorvil_hint_card", "yes"},
    };
    for (const auto& c : cases) {
        Restart();
        fs::remove_all(PlayerFolder());
        // A healthy entry beside the damaged one, to show that only the damaged one is reset.
        Store("quorvil_hint_seen", "1");
        Store(c.key, c.value);
        // Narrower than the usual permissions, so that the check below can tell whether the copy
        // takes them over from the file.
        fs::permissions(File(), fs::perms(0600));
        const std::string edited = Files::Read(File());
        // The log runs on through all cases, so only the difference from this count belongs to the
        // case at hand.
        const int warnings = CountLogged("save.json.unreadable");
        for (int start = 0; start < 2; ++start) {
            Restart();
            Boot();
        }
        EXPECT_TRUE(Service<SaveManager>().WasHintShown("seen")) << c.value;
        // The fallback is "0" too, so an entry that was removed and one written back as 0 both
        // pass.
        EXPECT_EQ(JsonPlayerPrefs(File(), false).GetString(c.key, "0"), "0") << c.value;
        ASSERT_TRUE(fs::exists(File("save.json.unreadable"))) << c.value;
        EXPECT_EQ(Files::Read(File("save.json.unreadable")), edited) << c.value;
        EXPECT_EQ(fs::status(File("save.json.unreadable")).permissions(), fs::perms(0600)) << c.value;
        EXPECT_EQ(CountLogged("save.json.unreadable") - warnings, 1) << c.value;
    }
}

TEST_F(Saves, AValueOfAnotherKindCostsThatValueAloneAndTheFileIsKeptWithOneWarning) {
    // Twenty missions won, each with a score of its own, two secret items and settings away from their defaults.
    SaveData won;
    for (int id = 0; id < 20; ++id) {
        won.Levels[id] = {.Id = id, .Score = 100 * id, .Finished = true, .Open = true, .Rating = id % 3};
    }
    // Open but not won. Each start below asks for this mission to see that the progress around the
    // damaged value is still there.
    won.Levels[20].Open = true;
    won.EasterEggs = {"first", "second"};
    won.GlobalStatistics = {.Points = 41'000, .BaseHealth = 1'650, .Time = 7'200.5f, .Killed = 2'300, .MoneyLeft = 900};
    Settings settings;
    settings.MusicVolume = 0.5f;
    settings.Quality = 3;
    settings.Teleport = false;
    using Edit = void (*)(Json&);
    // The lambdas capture nothing, so they convert to the plain function pointers of Edit. Key and
    // where put together give the place as the warning names it, for example
    // "quorvil_save.Levels[5].Score".
    const struct {
        const char *key, *where;
        Edit edit, readAs;  ///< A hand's edit of the record, and the record as the game then writes it back.
    } cases[] = {
        {"quorvil_save", ".Levels[5].Score", [](Json& r) { r["Levels"][5]["Score"] = "500"; },
         [](Json& r) { r["Levels"][5]["Score"] = 0; }},
        {"quorvil_save", ".Levels[5].Finished", [](Json& r) { r["Levels"][5]["Finished"] = 1; },
         [](Json& r) { r["Levels"][5]["Finished"] = false; }},
        {"quorvil_save", ".Levels[5].Rating", [](Json& r) { r["Levels"][5]["Rating"] = "2"; },
         [](Json& r) { r["Levels"][5]["Rating"] = -1; }},
        {"quorvil_save", ".EasterEggs[1]", [](Json& r) { r["EasterEggs"].insert(r["EasterEggs"].begin() + 1, 7); },
         [](Json&) {}},
        {"quorvil_save", ".GlobalStatistics.Killed", [](Json& r) { r["GlobalStatistics"]["Killed"] = "2300"; },
         [](Json& r) { r["GlobalStatistics"]["Killed"] = 0; }},
        {"quorvil_settings", ".MusicVolume", [](Json& r) { r["MusicVolume"] = "0.5"; },
         [](Json& r) { r["MusicVolume"] = 1.0; }},
        {"quorvil_settings", ".Teleport", [](Json& r) { r["Teleport"] = nullptr; },
         [](Json& r) { r["Teleport"] = true; }},
        // A record that is no object, or whose mission cannot be told, and a list that is no list are replaced whole.
        {"quorvil_save", ".Levels[5]", [](Json& r) { r["Levels"][5] = 5; },
         [](Json& r) {
             // Mission 5 is lost from its place, and a fresh record for it is added after those
             // that could be read. The expected list therefore has it at the end.
             r["Levels"].erase(5);
             r["Levels"].push_back(FreshSave()["Levels"][5]);
         }},
        {"quorvil_save", ".Levels[5].Id", [](Json& r) { r["Levels"][5]["Id"] = "5"; },
         [](Json& r) {
             r["Levels"].erase(5);
             r["Levels"].push_back(FreshSave()["Levels"][5]);
         }},
        {"quorvil_save", ".EasterEggs", [](Json& r) { r["EasterEggs"] = "first"; },
         [](Json& r) { r["EasterEggs"] = Json::array(); }},
        {"quorvil_save", ".GlobalStatistics", [](Json& r) { r["GlobalStatistics"] = 7; },
         [](Json& r) { r["GlobalStatistics"] = FreshSave()["GlobalStatistics"]; }},
    };
    for (const auto& c : cases) {
        Restart();
        fs::remove_all(PlayerFolder());
        std::map<std::string, Json> records{{"quorvil_settings", ParseJson(settings.ToJson())},
                                            {"quorvil_save", ParseJson(won.ToJson())}};
        for (auto& [key, record] : records) {
            // The copy is taken before either change, so the edit goes to the file and readAs
            // shapes the expectation. The other record stays as it is and must come back
            // unchanged.
            Json edited = record;
            if (key == c.key) {
                c.edit(edited);
                c.readAs(record);
            }
            Store(key, WriteJson(edited));
        }
        const std::string file = Files::Read(File());
        const int warnings = CountLogged("save.json.unreadable");
        // Two starts but one warning in all: the first has to leave a file that the second reads
        // without complaint.
        for (int start = 0; start < 2; ++start) {
            Restart();
            EXPECT_TRUE(Open()->IsLevelOpen(20)) << c.where;
        }
        for (const auto& [key, record] : records) {
            // Compares the text of both records, so a loss anywhere else in them shows up as well.
            EXPECT_EQ(JsonPlayerPrefs(File(), false).GetString(key, ""), WriteJson(record)) << c.where;
        }
        EXPECT_EQ(Files::Read(File("save.json.unreadable")), file) << c.where;
        EXPECT_EQ(CountLogged("save.json.unreadable") - warnings, 1) << c.where;
        EXPECT_EQ(CountLogged(fmt::format("{}{} cannot be read", c.key, c.where)), 1) << c.where;
    }
}

// The library's own parser is the measure, and both results are compared as written text. The
// cases include the largest unsigned and the smallest signed 64-bit numbers, an empty key, a
// surrogate pair and an empty list.
TEST(Json, ReadsAsTheLibraryDoesAKeyGivenTwiceIncluded) {
    // A key given twice keeps its first place and takes its last value.
    for (const char* text : {R"({"b": 1, "a": [2, {"c": 3, "c": 4}], "b": 5, "": null})",
                             R"([18446744073709551615, -9223372036854775808, 1e300, "\u00e9\ud83d\ude00"])", "[]"}) {
        EXPECT_EQ(WriteJson(ParseJson(text)), WriteJson(Json::parse(text))) << text;
    }
}

TEST_F(Saves, ARecordNestedTooDeeplyIsKeptAside) {
    // Copied, as the statistics are, a value this deep would overflow the stack.
    constexpr int Depth = 1'000'000;
    Store("quorvil_last_level", "7");
    // The doubled braces are literal ones for the formatter. The brackets are balanced, so the
    // text is valid JSON and only its depth stands in the way.
    Store("quorvil_save",
          fmt::format(R"({{"GlobalStatistics": {}{}}})", std::string(Depth, '['), std::string(Depth, ']')));
    const std::string edited = Files::Read(File());
    const auto saves = Open();
    // The other entry and the mission open from the start show that the game goes on without the
    // record.
    EXPECT_EQ(saves->GetLastLevel(), 7);
    EXPECT_TRUE(saves->IsLevelOpen(0));
    EXPECT_EQ(Files::Read(File("save.json.unreadable")), edited);
}

TEST_F(Saves, AHugeSaveOpensInTimeInLineWithItsSize) {
    // Read in time that grows with the square of their number, either of these would take the better part of an hour
    // and end the test at its timeout. In line with it, both take a few seconds.
    constexpr int Records = 2'000'000;
    constexpr int Members = 1'000'000;
    // Only the first record names its mission. The others are empty objects, which must neither
    // slow the reading nor close mission 5 again.
    std::string levels = R"({"Levels": [{"Id": 5, "Open": true})";
    for (int record = 1; record < Records; ++record) levels += ",{}";
    Store("quorvil_save", levels + "]}");
    std::string settings = "{";
    // Seven digits keep all the names distinct, so each new key has to be told from all those
    // before it. Quality comes last and is reached only after the whole million.
    for (int member = 0; member < Members; ++member) settings += fmt::format(R"("m{:07}": 0, )", member);
    Store("quorvil_settings", settings + R"("Quality": 3})");

    const auto saves = Open();
    EXPECT_TRUE(saves->IsLevelOpen(5));
    EXPECT_EQ(saves->Settings.Quality, 3);
}

TEST_F(Saves, AFailedWriteEndsTheBootButNotAGameUnderWay) {
    // A limit on the size of a file that the process writes stops even root, as a full disk does.
    struct FullDisk {
        // Exceeding the limit raises SIGXFSZ, which by default ends the process. These members are
        // initialised before the constructor's body sets the limit, so the signal is already
        // ignored and the write fails with "File too large" instead.
        rlimit before{};
        sighandler_t signalBefore = signal(SIGXFSZ, SIG_IGN);
        FullDisk() {
            getrlimit(RLIMIT_FSIZE, &before);
            // Eight bytes are too few for any save. Only the soft limit is lowered, because a
            // process without privileges could not raise the hard one again.
            const rlimit full{8, before.rlim_max};
            setrlimit(RLIMIT_FSIZE, &full);
        }
        // The limit goes first and the signal's handler second, so at no point is the small limit
        // in force with the signal active.
        ~FullDisk() {
            setrlimit(RLIMIT_FSIZE, &before);
            signal(SIGXFSZ, signalBefore);
        }
    };
    const std::string tooLarge = File().string() + ": File too large";
    Boot();
    const std::string before = Files::Read(File());
    {
        const FullDisk full;
        // Nothing has changed since the boot, so this must not try to write. The mission opened
        // next is a real change, and its failure is reported while the game runs on.
        Service<SaveManager>().Save();
        EXPECT_FALSE(TakeError("cannot write")) << "nothing had changed";
        Service<SaveManager>().OpenLevel(3);
        EXPECT_TRUE(TakeError(tooLarge));
    }
    // The failed write must leave the old file whole, neither cut short nor partly overwritten.
    EXPECT_EQ(Files::Read(File()), before);

    Restart();
    // Without the file the boot has to write one, and here a failure ends the game with an error
    // code.
    fs::remove(File());
    {
        const FullDisk full;
        QVProjectContext::Load();
        EXPECT_TRUE(TakeError(tooLarge));
    }
    EXPECT_NE(World::ExitCode(), 0);
}

TEST_F(Saves, EitherFileThroughALinkIsWrittenWhereItLeadsAndTheLinkStays) {
    for (const bool linked : {false, true}) {
        for (const char* name : {"save.json", "editor.json"}) {
            Restart();
            ClearPlayerFolder(linked);
            // Kept in a synced folder, reached through a link of its own.
            const fs::path synced = PlayerFolder().parent_path() / "synced" / name;
            // This folder lies beside the player folder, so what an earlier round left in it is
            // removed here.
            fs::remove_all(synced.parent_path());
            fs::create_directories(synced.parent_path());
            JsonPlayerPrefs kept(synced, false);
            kept.SetString("quorvil_last_level", "7");
            kept.Save();
            fs::permissions(synced, fs::perms(0600));
            fs::create_symlink(synced, File(name));

            Open()->OpenLevel(3);
            // A new file moved into the link's place would break the tie to the synced folder, so
            // the link itself must still be there and the target must hold the new contents.
            EXPECT_EQ(fs::read_symlink(File(name)), synced) << name;
            EXPECT_EQ(fs::status(synced).permissions(), fs::perms(0600)) << name;
            const JsonPlayerPrefs written(synced, false);
            EXPECT_EQ(written.GetInt("quorvil_last_level", 0), 7) << name;
            // Progress goes to save.json only. The linked editor.json keeps its entry and must not
            // gain a save record.
            EXPECT_EQ(written.HasKey("quorvil_save"), std::string_view(name) == "save.json") << name;
            EXPECT_TRUE(Open()->IsLevelOpen(3)) << name;
            // symlink_status looks at the name itself, so even a temporary file that is a link
            // leading nowhere would be found.
            EXPECT_FALSE(fs::exists(fs::symlink_status(File(fmt::format("{}.tmp", name))))) << name;
        }
    }
}

TEST_F(Saves, EitherFileThroughALinkThatLeadsNowhereEndsTheBoot) {
    for (const bool linked : {false, true}) {
        for (const char* name : {"save.json", "editor.json"}) {
            Restart();
            ClearPlayerFolder(linked);
            // A drive that is not mounted.
            const fs::path unmounted = PlayerFolder().parent_path() / "drive" / name;
            // The link is made although neither its target nor the target's folder exists.
            fs::create_symlink(unmounted, File(name));
            QVProjectContext::Load();
            EXPECT_TRUE(
                TakeError(fmt::format("Quorvil cannot start: cannot read {} (a link to {}): No such file "
                                      "or directory",
                                      File(name).string(), unmounted.string())))
                << name;
            EXPECT_NE(World::ExitCode(), 0) << name;
            EXPECT_EQ(fs::read_symlink(File(name)), unmounted) << name;
            // The folder must not be created to make the write succeed, or a second save would
            // grow where the drive belongs.
            EXPECT_FALSE(fs::exists(unmounted.parent_path())) << name;
        }
    }
}

TEST_F(Saves, EitherFileThroughALinkToWhatIsNotTheGamesEndsTheBootAndIsLeftAsItWas) {
    // Plain text, JSON in another form and an empty file: none of them may be taken for a damaged
    // save.
    const char* const theirs[] = {"Buy milk.\n", "{\"theme\": \"dark\", \"recent\": [\"a.txt\"]}\n", ""};
    for (const bool linked : {false, true}) {
        for (const char* name : {"save.json", "editor.json"}) {
            for (const std::string_view text : theirs) {
                Restart();
                ClearPlayerFolder(linked);
                const fs::path other = PlayerFolder().parent_path() / "other" / "notes.txt";
                fs::remove_all(other.parent_path());
                Files::Replace(other, text);
                fs::create_symlink(other, File(name));
                QVProjectContext::Load();
                EXPECT_TRUE(
                    TakeError(fmt::format("Quorvil cannot start: cannot read {} (a link to {}), which is not "
                                          "in the game's form, so it is left as it is",
                                          File(name).string(), other.string())))
                    << name << text;
                EXPECT_NE(World::ExitCode(), 0) << name << text;
                // The target keeps its contents, the link stays and no copy is put aside, unlike
                // with a damaged file of the game's own.
                EXPECT_EQ(Files::Read(other), text) << name << text;
                EXPECT_EQ(fs::read_symlink(File(name)), other) << name << text;
                EXPECT_FALSE(fs::exists(File(fmt::format("{}.unreadable", name)))) << name << text;
            }
        }

        // The game's own save with one value of another kind is still the game's.
        Restart();
        ClearPlayerFolder(linked);
        const fs::path synced = PlayerFolder().parent_path() / "synced" / "save.json";
        fs::remove_all(synced.parent_path());
        Json record = FreshSave();
        // The score is text where a number belongs, which spoils one value but leaves the file in
        // the game's form.
        record["Levels"] = Json::array({{{"Id", 0}, {"Score", "900"}, {"Finished", true}, {"Open", true}}});
        JsonPlayerPrefs kept(synced, false);
        kept.SetString("quorvil_save", WriteJson(record));
        kept.Save();
        const std::string asWritten = Files::Read(synced);
        fs::create_symlink(synced, File());
        Open()->OpenLevel(3);
        EXPECT_EQ(fs::read_symlink(File()), synced);
        EXPECT_TRUE(Open()->IsLevelOpen(3));
        // The copy lands in the player folder under the link's name, not beside the target. The
        // second opening above must not have added another.
        EXPECT_EQ(Files::Read(File("save.json.unreadable")), asWritten);
        EXPECT_FALSE(fs::exists(File("save.json.unreadable.1")));
    }
}

TEST_F(Saves, AnEntryOfAnotherKindCostsThatEntryAloneThroughALinkOrNot) {
    Json record = FreshSave();
    for (int id = 0; id < 20; ++id) record["Levels"][id].update({{"Score", 900}, {"Finished", true}, {"Rating", 2}});
    // Of the four entries only the second is whole. The first has a number for its value, the
    // third has no value, and the last is no object at all.
    const Json entries = Json::array({
        {{"key", "quorvil_hint_x"}, {"value", 3}},
        {{"key", "quorvil_save"}, {"value", WriteJson(record)}},
        {{"key", "quorvil_hint_y"}},
        "quorvil_hint_z",
    });
    const std::string text = WriteJson(Json{{"playerPrefs", entries}}, 2);
    for (const bool linked : {false, true}) {
        Restart();
        ClearPlayerFolder();
        const fs::path synced = PlayerFolder().parent_path() / "synced" / "save.json";
        fs::remove_all(synced.parent_path());
        Files::Replace(linked ? synced : File(), text);
        if (linked) fs::create_symlink(synced, File());
        // The warning names the first bad entry by its index. It is counted before and after,
        // since both rounds share one log.
        const int warned = CountWarnings("save.json: playerPrefs[0] cannot be read. The file was kept as");
        const auto saves = Open();
        EXPECT_TRUE(saves->Data().Levels[19].Finished) << linked;
        EXPECT_EQ(saves->Data().Levels[19].Score, 900) << linked;
        EXPECT_EQ(CountWarnings("save.json: playerPrefs[0] cannot be read. The file was kept as"), warned + 1)
            << linked;
        EXPECT_EQ(Files::Read(File("save.json.unreadable")), text) << linked;
        EXPECT_EQ(fs::is_symlink(File()), linked);
        EXPECT_THAT(Files::Read(File()), HasSubstr("quorvil_save")) << linked;
        // All three bad entries are gone from the rewritten file, while the copy put aside still
        // has them.
        EXPECT_THAT(Files::Read(File()), Not(HasSubstr("quorvil_hint_"))) << linked;
    }
}

TEST_F(Saves, APlayerFolderThatIsALinkThatLeadsNowhereEndsTheBootWithThatReason) {
    fs::remove_all(PlayerFolder());
    const fs::path unmounted = PlayerFolder().parent_path() / "drive" / "quorvil";
    fs::create_directory_symlink(unmounted, PlayerFolder());
    QVProjectContext::Load();
    // When the folder itself is the link that leads nowhere, the message names the folder and not
    // a file in it.
    EXPECT_TRUE(TakeError(fmt::format("Quorvil cannot start: cannot write {} (a link to {}): No such file or directory",
                                      PlayerFolder().string(), unmounted.string())));
    EXPECT_NE(World::ExitCode(), 0);
    EXPECT_FALSE(fs::exists(unmounted.parent_path()));
}

TEST_F(Saves, AFolderThatCannotBeWrittenEndsTheBootThoughNothingHasChanged) {
    for (const bool linked : {false, true}) {
        Restart();
        const fs::path folder = ClearPlayerFolder(linked);
        Boot();
        const std::string before = Files::Read(File());
        Restart();
        // As one start with sudo leaves it: another's, for this player.
        fs::permissions(folder, fs::perms(0555));
        // Root may write whatever the permissions say, so the boot is tried through AsPlayer. What
        // happened there comes back as text and is judged out here.
        const std::string seen = AsPlayer([this] {
            Restart();
            QVProjectContext::Load();
            const bool told =
                TakeError(fmt::format("Quorvil cannot start: cannot write {}: Permission denied", File().string()));
            return fmt::format("told {}, exit code {}", told, World::ExitCode());
        });
        // Write access comes back before any check or early return, so that the folder can be
        // cleared again afterwards.
        fs::permissions(folder, fs::perms(0755));
        if (IsSkipped()) return;
        EXPECT_EQ(seen, fmt::format("told true, exit code {}", EXIT_FAILURE)) << linked;
        EXPECT_EQ(Files::Read(File()), before) << linked;
    }
}

TEST_F(Saves, AMissionKeepsItsBestRatingUntilAReset) {
    Boot();
    SaveManager& saves = Service<SaveManager>();
    const auto& mission = Assets::Load<LevelData>("Data/Levels/Level12");
    saves.AddFinishedLevel(mission, &Assets::Load<LevelData>("Data/Levels/Level13"), 900, 2);
    // A second win with a worse rating: the score becomes the latest, 400, while the rating stays
    // at the better 2.
    saves.AddFinishedLevel(mission, nullptr, 400, 1);
    saves.SetHintShown("card");
    saves.Settings.Rotation = 2;
    EXPECT_EQ(saves.Data().Levels[12].Score, 400);
    EXPECT_EQ(Open()->RatingForLevel(12), 2);
    EXPECT_TRUE(Open()->IsLevelOpen(13));

    saves.ResetAll();
    const auto reopened = Open();
    EXPECT_FALSE(reopened->IsLevelOpen(13) || reopened->WasHintShown("card"));
    // A reset clears progress and hints but spares the settings. Rotation was changed without a
    // call to Save, so the reset has to write it as well.
    EXPECT_EQ(reopened->Settings.Rotation, 2);
}

TEST_F(Saves, ABatchIsWrittenWhenItEnds) {
    const auto saves = Open();
    {
        // While the batch lives, changes stay in memory, and a second manager that reads the file
        // does not see them. The end of the block writes them.
        const SaveManager::Batch batch(*saves);
        saves->OpenLevel(13);
        EXPECT_FALSE(Open()->IsLevelOpen(13));
    }
    EXPECT_TRUE(Open()->IsLevelOpen(13));
}

TEST_F(Saves, OfTwoEntriesWithOneKeyTheFirstCounts) {
    JsonPlayerPrefs prefs(File(), false);
    prefs.playerPrefs = {{"a", "1"}, {"b", "1.5"}, {"a", "2"}};
    // Changes the first "a" and leaves the second alone, and GetInt below reads the first as well.
    prefs.SetInt("a", 3);
    EXPECT_EQ(prefs.GetInt("a", 0), 3);
    // "1.5" is no whole number, so the fallback comes back and not a shortened 1.
    EXPECT_EQ(prefs.GetInt("b", -1), -1);
    EXPECT_EQ(prefs.GetFloat("b", -1), 1.5f);
    // Has to remove both entries, or the second "a" would come to light with its old value.
    prefs.DeleteKey("a");
    EXPECT_FALSE(prefs.HasKey("a"));
}

}  // namespace
}  // namespace Quorvil
