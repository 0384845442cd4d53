/*
 * Checks how YAML text becomes assets, scene objects and components, and how preferences last from
 * one run to the next. A small asset type and a component type supply fields of several kinds; the
 * data tests write or spawn YAML that uses them and look at the resulting values, references,
 * merged maps and error messages. The preferences tests put a file, link or pipe in the player's
 * folder, then compare what the getters return with what is on disk and in the log. Preferences
 * already in use are read again after a Restart, so one comes between changing the file and
 * expecting new values.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <gmock/gmock.h>

#include "engine/assets/fields.h"
#include "engine/assets/preferences.h"
#include "engine/platform/files.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Angry is 40 and not 1, so a reader that took a name's place in the list for its value would fail
// the check on Temper.
enum class Mood { Calm, Angry = 40 };

// An asset that can also be written inline in a component's field, as in `Made: {Size: 3}`,
// without a file of its own.
struct Recipe : Asset {
    int Size = 1;
    Ref<Recipe> Next;

    void Describe(Fields& fields) override {
        // Both ends are allowed: 9 loads, while 10 is refused with "must be at most 9".
        fields.Optional("Size", Size).Range(1, 9);
        fields.Optional("Next", Next);
    }
};
REGISTER_TYPE(Recipe);

struct Gadget : Component {
    // Being no component, it has a plain Describe that overrides nothing. Target is required, so a
    // `- {}` in the list is an error, although the list itself may be left out.
    struct Socket {
        Ref<SceneObject> Target;
        void Describe(Fields& fields) { fields.Required("Target", Target); }
    };

    float Speed = 1;
    Mood Temper = Mood::Calm;
    std::string Label;
    std::vector<Socket> Sockets;
    Ref<Gadget> Other;
    Ref<Recipe> Made;
    // Not described, so data cannot set it. Only Awake does, which tells a live instance from the
    // loaded original.
    bool Woke = false;

    void Describe(Fields& fields) override {
        fields.Optional("Speed", Speed).Positive();
        fields.Optional("Temper", Temper);
        fields.Optional("Label", Label);
        fields.Optional("Sockets", Sockets);
        fields.Optional("Other", Other);
        fields.Optional("Made", Made);
    }
    // The exception carries no place. The case `Other: .` below expects it to arrive as a
    // DataError headed "Bad.yaml:1: Gadget:", which is the component's line and not the field's.
    void Validate() const override {
        if (Other == this) throw std::runtime_error("refers to itself");
    }
    void Awake() override { Woke = true; }
};
REGISTER_TYPE(Gadget);

using Data = WorldTest;

// A and B refer to each other, so loading has to cope with a cycle. References within A must lead
// into the copy, while those to another file still lead to what was loaded from there.
TEST_F(Data, AnInstanceOwnsItsFieldsAndItsInnerReferences) {
    // Arm and Leg both have a Tip, so the target has to be found by its path and not by its name
    // alone.
    WriteData("Things/A", R"(
Gadget: {Temper: Angry, Sockets: [{Target: Arm/Tip}], Other: Things/B, Made: {Size: 3}}
Children:
  Arm: {Children: {Tip: }}
  Leg: {Children: {Tip: }})");
    WriteData("Things/B", "Gadget: {Other: Things/A}");
    const Gadget& original = Assets::Load<Gadget>("Things/A");
    Gadget& copy = Instantiate(original, Vec3(1, 2, 3), NoRotation);

    EXPECT_TRUE(copy.Woke && !original.Woke);
    EXPECT_EQ(copy.Object().Name(), "A");
    EXPECT_EQ(copy.Temper, Mood::Angry);
    EXPECT_EQ(copy.Sockets.at(0).Target, &copy.Object().Child(0).Child(0));
    // The copy's Other is the loaded B, and B still refers to the original A: instantiating A
    // neither copies B nor redirects it.
    EXPECT_EQ(copy.Other->Other, &original);
    EXPECT_EQ(copy.Made->Size, 3);
    // One Gadget for each of the two files. The recipe inside A is part of that file's data and
    // does not count as an asset of the folder.
    EXPECT_EQ(Assets::LoadAll<Gadget>("Things").size(), 2u);
    EXPECT_TRUE(Assets::LoadAll<Recipe>("Things").empty());
}

TEST_F(Data, TemplatesExtendTemplatesWithParameters) {
    // Speed is null unless it is given, and a null leaves the field at its default, hence the 1
    // expected of the plain one. `${0}` names no parameter and stays in the label as written.
    WriteData("Base", R"(
Parameters: {Speed: ~, Name: plain}
Gadget: {Speed: $Speed, Label: "${Name} for ${0}", Sockets: [{Target: Tip}]}
Children: {Tip: , Spare: })");
    // The `#2` lets a second child named One stand in the same map and is dropped from its name.
    // Its Gadget adds to the template's rather than replacing it, and `!remove` takes out Spare,
    // so Tip is the one child left.
    const SceneObject& root = Spawn(R"(
Children:
  One: {Extends: Base}
  One#2:
    Extends: Base
    With: {Speed: 5, Name: fast}
    Gadget: {Temper: Angry}
    Children:
      Spare: !remove
      Tip: {Position: [0, 1, 0]})");

    const Gadget& plain = root.Child(0).Require<Gadget>();
    const Gadget& fast = root.Child(1).Require<Gadget>();
    EXPECT_EQ(plain.Speed, 1);
    EXPECT_EQ(fast.Speed, 5);
    EXPECT_EQ(fast.Label, "fast for ${0}");
    EXPECT_EQ(fast.Object().Name(), "One");
    EXPECT_EQ(fast.Object().Children().size(), 1u);
    // The template's reference to Tip has to lead to this instance's own Tip, with the position
    // given where the template is extended.
    EXPECT_TRUE(IsNear(fast.Sockets.at(0).Target->Position(), {0, 1, 0}));
}

TEST_F(Data, MapsMergeInTheirOrderAndInTimeInLineWithTheirSize) {
    const auto keysAndValues = [](const DataNode& map) {
        std::string text;
        for (const DataNode& item : map.AsMap()) text += fmt::format("{}={} ", item.Key(), item.AsString());
        return text;
    };
    DataNode few = DataNode::Parse("{a: 1, b: 2, c: 3, d: 4}", "few");
    // A key that is already there keeps its place and takes the new value, so `a` stays first with
    // 6. `c` is removed, and the new `e` goes to the end.
    few.Merge(DataNode::Parse("{c: !remove, e: 5, a: 6}", "over"));
    EXPECT_EQ(keysAndValues(few), "a=6 b=2 d=4 e=5 ");

    // Each key looked for among all before it, these two merges would take over half an hour and end the test at its
    // timeout. In line with their size, they take a moment, after a few seconds of reading the text.
    constexpr int Keys = 1'000'000;
    std::string text;
    for (int key = 0; key < Keys; ++key) text += fmt::format("k{:07}: {}\n", key, key);
    DataNode many = DataNode::Parse(text, "many");
    // The same million keys with other values, so this merge finds each of its keys already
    // present.
    DataNode changed = many;
    for (DataNode& item : changed.Items()) item = item.NewScalar("changed");
    many.Merge(std::move(changed));
    DataNode added = DataNode::Parse("{first: 0}", "added");
    // The opposite case: none of the million keys is in `added` yet, so they all go behind
    // `first`. That is why number `key` is at index `key + 1` below.
    added.Merge(std::move(many));

    // Asserted, as the loop indexes up to Keys. The checks in the loop are asserted too, so that a
    // failure stops at the first wrong entry and does not report up to a million.
    ASSERT_EQ(added.AsMap().size(), Keys + 1);
    for (int key = 0; key < Keys; ++key) {
        ASSERT_EQ(added.AsMap()[key + 1].Key(), fmt::format("k{:07}", key));
        ASSERT_EQ(added.AsMap()[key + 1].AsString(), "changed");
    }
}

TEST_F(Data, BadDataIsReportedWithFileLineAndName) {
    const struct {
        const char *yaml, *message;
    } cases[] = {
        {"Gadget:\n  Sped: 1", "Bad.yaml:2: Sped: unknown field"},
        {"\nGizmo: {}", "Bad.yaml:2: Gizmo: unknown component type"},
        {"Type: Gadget", "Bad.yaml:1: Type: unknown asset type"},
        {"Gadget:\n  Speed: fast", "Bad.yaml:2: Speed: expected a number"},
        {"Gadget:\n  Speed: 0", "Bad.yaml:2: Speed: must be above 0"},
        {"Gadget:\n  Temper: Sad", "Bad.yaml:2: Temper: expected one of Calm, Angry"},
        {"Gadget:\n  Other: Nobody", "Bad.yaml:2: Other: there is no Gadget \"Nobody\""},
        {"Gadget:\n  Other: .", "Bad.yaml:1: Gadget: refers to itself"},
        {"Gadget:\n  Made:\n    Size: 10", "Bad.yaml:3: Size: must be at most 9"},
        {"Gadget:\n  Sockets:\n  - {}", "Bad.yaml:3: Sockets: Target is missing"},
        {"Gadget: {Other: X}\nChildren: {A: {Children: {X: {Gadget: }}}, B: {Children: {X: {Gadget: }}}}", "could be"},
        {"Layer: Moon", "Bad.yaml:1: Layer: unknown layer"},
        {"Position: [1, 2]", "Bad.yaml:1: Position: expected 3 numbers"},
        {"Tag: Creep\nTag: Creep", "Bad.yaml:2: Tag is given twice"},
        {"Children: {A: {Extends: Bad}}", "Bad.yaml:1: Extends: Bad extends itself"},
        {"Gadget:\n  Sockets: [}", "Bad.yaml:2: "},
        {"- 1", "Bad.yaml:1: expected keys"},
    };
    for (const auto& c : cases) {
        // Every case uses the name Bad, so each begins with a fresh start.
        Restart();
        WriteData("Bad", c.yaml);
        // The second attempt must fail just like the first: a failed load may not leave behind
        // something half built that is then handed out.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THAT([] { Assets::Load<SceneObject>("Bad"); }, ThrowsMessage<DataError>(HasSubstr(c.message)));
        }
    }
}

TEST_F(Data, PreferencesSurviveARestartAndABrokenFile) {
    Preferences::SetInt("tab", 2);
    Restart();
    EXPECT_EQ(Preferences::GetInt("tab", 0), 2);

    // Not valid YAML, so nothing can be read from it and the getter falls back to its default of
    // 5.
    Files::Replace(PlayerFolder() / "preferences.yaml", "{{");
    Restart();
    EXPECT_EQ(Preferences::GetInt("tab", 5), 5);
    Preferences::SetInt("tab", 3);
    EXPECT_EQ(Files::Read(PlayerFolder() / "preferences.yaml.unreadable"), "{{");
    EXPECT_EQ(CountLogged("The file was kept as"), 1);
}

TEST_F(Data, APreferencesFileThatIsPartlyReadIsKeptOnceAsPrivateAsItWasAndAPipeIsNotWaitedFor) {
    // A private file, in a folder that others may read.
    const std::filesystem::path own = PlayerFolder() / "preferences.yaml";
    Files::Replace(own, "tab: 2\nsize: big\nrow: 7\n");
    std::filesystem::permissions(own, std::filesystem::perms(0600));
    // Three starts and three writes have to leave one copy and one log line between them, so the
    // file may not be kept again each time.
    for (int start = 0; start < 3; ++start) {
        Restart();
        EXPECT_EQ(Preferences::GetInt("tab", 5), 2);
        EXPECT_EQ(Preferences::GetInt("row", 5), 7) << "what follows the value that cannot be read";
        Preferences::SetInt("tab", 2);
    }
    const std::filesystem::path copy = PlayerFolder() / "preferences.yaml.unreadable";
    EXPECT_EQ(Files::Read(copy), "tab: 2\nsize: big\nrow: 7\n");
    EXPECT_EQ(std::filesystem::status(copy).permissions(), std::filesystem::perms(0600));
    EXPECT_FALSE(std::filesystem::exists(copy.string() + ".1"));
    EXPECT_EQ(CountLogged("The file was kept as"), 1);
    // The keys are written in sorted order, and `size`, which could not be read as a number, is
    // gone. It survives in the copy alone.
    EXPECT_EQ(Files::Read(own), "row: 7\ntab: 2\n");
    EXPECT_EQ(std::filesystem::status(own).permissions(), std::filesystem::perms(0600));

    std::filesystem::remove(PlayerFolder() / "preferences.yaml");
    // Opening a pipe for reading waits until something opens it for writing, which nothing does
    // here. A plain open would hang the test.
    ASSERT_EQ(mkfifo((PlayerFolder() / "preferences.yaml").c_str(), 0600), 0);
    Restart();
    EXPECT_EQ(Preferences::GetInt("tab", 5), 5);
    EXPECT_EQ(CountLogged("which is not a regular file"), 1);
}

// The file behind the link may belong to something else. It is written only if every entry was
// understood, since writing it otherwise would lose the rest. In the partly read case, `tab` is
// still used as 2 while the file stays untouched.
TEST_F(Data, ThroughALinkOnlyAPreferencesFileThatIsReadWholeIsWritten) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        const char* text;
        int read;   ///< The tab that is read at the start.
        bool ours;  ///< Whether it is read whole, as the game's own file.
    } cases[] = {
        {"another program's", "theme: dark\nfont: mono\n", 5, false},
        {"partly read", "tab: 2\nsize: big\nrow: 7\n", 2, false},
        {"not a map", "- tab\n- 2\n", 5, false},
        {"not YAML", "tab: [2\n", 5, false},
        {"the game's", "row: 7\ntab: 2\n", 2, true},
    };
    for (const bool linked : {false, true}) {
        for (const auto& c : cases) {
            const std::string name = fmt::format("{}{}", c.name, linked ? " in a linked folder" : "");
            ClearPlayerFolder(linked);
            const fs::path other = PlayerFolder().parent_path() / "other" / "config.yaml";
            fs::remove_all(other.parent_path());
            Files::Replace(other, c.text);
            fs::create_symlink(other, PlayerFolder() / "preferences.yaml");
            // Warnings of earlier cases are still counted, so each case looks at the difference.
            const int warned = CountWarnings("The file is left as it is");
            Restart();
            const int read = Preferences::GetInt("tab", 5);
            Preferences::SetInt("tab", 3);
            EXPECT_EQ(read, c.read) << name;
            EXPECT_EQ(Files::Read(other), c.ours ? "row: 7\ntab: 3\n" : c.text) << name;
            // The link itself has to survive. Moving a new file over it would leave a regular file
            // in its place and the target unchanged.
            EXPECT_EQ(fs::read_symlink(PlayerFolder() / "preferences.yaml"), other) << name;
            EXPECT_EQ(CountWarnings("The file is left as it is") - warned, c.ours ? 0 : 1) << name;
            EXPECT_FALSE(fs::exists(PlayerFolder() / "preferences.yaml.unreadable")) << name;
        }
    }
}

TEST_F(Data, PreferenceKeysReadBackAsTheyWereWritten) {
    // Left unquoted, many of these would mean something else in YAML, such as a comment, a list,
    // null or the start of a document. The last is longer than the 1024 characters that YAML
    // allows for a key on one line.
    const std::string keys[] = {
        "tab",
        "#x",
        "a: b",
        "- x",
        "-",
        "---",
        "...",
        ".hidden",
        "\"quoted\"",
        "it's",
        "",
        "two\nlines",
        "tab\there",
        "back\\slash",
        "null",
        "NULL",
        "~",
        "[list]",
        "{map}",
        "&anchor",
        "*alias",
        "!tag",
        "%directive",
        "@at",
        "`tick",
        "?",
        "? x",
        " space",
        "space ",
        "a #b",
        "a,b",
        "Größe",
        "1e3",
        "0x10",
        "true",
        "<<",
        std::string(2000, 'k'),
    };
    for (int i = 0; i < std::ssize(keys); ++i) Preferences::SetInt(keys[i], i);
    Restart();
    // Every key has its own index as its value, and -1 is none of them. A key that is lost, or
    // mixed up with another such as `null` with `~`, therefore shows.
    for (int i = 0; i < std::ssize(keys); ++i) EXPECT_EQ(Preferences::GetInt(keys[i], -1), i) << keys[i];
    EXPECT_EQ(CountWarnings("preferences"), 0);

    // As written before keys were quoted, and by hand.
    Files::Replace(PlayerFolder() / "preferences.yaml", "size: 1\ntab: 2\n'q': 3\n\"r\": 4\n");
    Restart();
    EXPECT_EQ(Preferences::GetInt("tab", 0) + Preferences::GetInt("q", 0) + Preferences::GetInt("r", 0), 9);
}

TEST_F(Data, APreferencesFileThatCanBeNeitherReadNorKeptAsideIsLeftAsItIsUntilTheGameEnds) {
    namespace fs = std::filesystem;
    enum class Fault { NoPermission, NoRoomForACopy, LinkToNothing };
    const struct {
        const char* name;
        Fault fault;
        int read;  ///< The tab that is read at the start.
    } cases[] = {
        {"no permission", Fault::NoPermission, 5},
        {"no room for a copy", Fault::NoRoomForACopy, 2},
        {"a link to nothing", Fault::LinkToNothing, 5},
    };
    // Smaller than the file, but not than what would be written over it.
    constexpr rlim_t LargestFile = 1024;
    // `size: big` makes the file only partly readable. The dashes are a YAML comment that brings
    // it above 2048 bytes, so a copy cannot fit within the limit.
    const std::string unreadable = fmt::format("tab: 2\nsize: big\n#{}\n", std::string(2 * LargestFile, '-'));
    for (const bool linked : {false, true}) {
        for (const auto& c : cases) {
            const std::string name = fmt::format("{}{}", c.name, linked ? " in a linked folder" : "");
            ClearPlayerFolder(linked);
            const fs::path file = PlayerFolder() / "preferences.yaml";
            const fs::path nowhere = PlayerFolder() / "unmounted" / "preferences.yaml";
            if (c.fault == Fault::LinkToNothing) {
                fs::create_symlink(nowhere, file);
            } else {
                Files::Replace(file, unreadable);
            }
            if (c.fault == Fault::NoPermission) fs::permissions(file, fs::perms::none);

            const std::string seen = AsPlayer([&] {
                if (c.fault == Fault::NoRoomForACopy) {
                    // Writing beyond the limit raises SIGXFSZ, which ends the process by default.
                    // With the signal ignored, the write fails with an error that the engine can
                    // handle.
                    signal(SIGXFSZ, SIG_IGN);
                    const rlimit limit{LargestFile, LargestFile};
                    setrlimit(RLIMIT_FSIZE, &limit);
                }
                Restart();
                const int read = Preferences::GetInt("tab", 5);
                // Both values are set although neither can be saved. The new `tab` must still be
                // read back as 3, and the two calls together may warn only once.
                Preferences::SetInt("tab", 3);
                Preferences::SetInt("size", 4);
                return fmt::format("read {}, then {}; {} warning, {} left as it is", read,
                                   Preferences::GetInt("tab", 5), CountWarnings("preferences"),
                                   CountWarnings("The file is left as it is"));
            });
            // A skip within AsPlayer leaves only that function, so the test has to return by
            // itself.
            if (IsSkipped()) return;
            EXPECT_EQ(seen, fmt::format("read {}, then 3; 1 warning, 1 left as it is", c.read)) << name;
            if (c.fault == Fault::NoPermission) {
                EXPECT_EQ(fs::status(file).permissions(), fs::perms::none) << name;
                // Only now made readable, after the check that the permissions were left alone, so
                // that the text can be compared below.
                fs::permissions(file, fs::perms::owner_read);
            }
            if (c.fault == Fault::LinkToNothing) {
                EXPECT_EQ(fs::read_symlink(file), nowhere) << name;
                // Not even the missing folder that the link points into may be created.
                EXPECT_FALSE(fs::exists(nowhere.parent_path())) << name;
            } else {
                // symlink_status does not follow links, so this looks at the entry itself.
                EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular) << name;
                EXPECT_EQ(Files::Read(file), unreadable) << name;
            }
            EXPECT_FALSE(fs::exists(file.string() + ".unreadable")) << name;
        }
    }
}

TEST_F(Data, AMillionPreferencesAreReadInTimeInLineWithTheirNumberAndOneGivenTwiceIsFound) {
    // Each looked for among all before it, these keys would take over an hour and end the test at its timeout. In line
    // with their number, they take a few seconds.
    constexpr int Keys = 1'000'000;
    std::string text;
    for (int key = 0; key < Keys; ++key) text += fmt::format("k{:06}: {}\n", key, key % 7);
    Files::Replace(PlayerFolder() / "preferences.yaml", text);
    // The last key is number 999999, which 7 divides, so 0 is expected. A key that was not found
    // would give -1.
    EXPECT_EQ(Preferences::GetInt(fmt::format("k{:06}", Keys - 1), -1), (Keys - 1) % 7);

    Files::Replace(PlayerFolder() / "preferences.yaml", "tab: 2\nsize: 1\ntab: 3\n");
    Restart();
    EXPECT_EQ(Preferences::GetInt("tab", 5), 5);
    EXPECT_EQ(CountLogged("preferences.yaml:3: tab is given twice"), 1);
}

}  // namespace
}  // namespace Engine
