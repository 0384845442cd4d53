#include <sys/stat.h>

#include <gmock/gmock.h>

#include "engine/assets/fields.h"
#include "engine/assets/preferences.h"
#include "engine/platform/files.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { Calm, Angry = 40 };

struct Recipe : Asset {
    int Size = 1;
    Ref<Recipe> Next;

    void Describe(Fields& fields) override {
        fields.Optional("Size", Size).Range(1, 9);
        fields.Optional("Next", Next);
    }
};
REGISTER_TYPE(Recipe);

struct Gadget : Component {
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
    bool Woke = false;

    void Describe(Fields& fields) override {
        fields.Optional("Speed", Speed).Positive();
        fields.Optional("Temper", Temper);
        fields.Optional("Label", Label);
        fields.Optional("Sockets", Sockets);
        fields.Optional("Other", Other);
        fields.Optional("Made", Made);
    }
    void Validate() const override {
        if (Other == this) throw std::runtime_error("refers to itself");
    }
    void Awake() override { Woke = true; }
};
REGISTER_TYPE(Gadget);

using Data = WorldTest;

TEST_F(Data, AnInstanceOwnsItsFieldsAndItsInnerReferences) {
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
    EXPECT_EQ(copy.Other->Other, &original);
    EXPECT_EQ(copy.Made->Size, 3);
    EXPECT_EQ(Assets::LoadAll<Gadget>("Things").size(), 2u);
    EXPECT_TRUE(Assets::LoadAll<Recipe>("Things").empty());
}

TEST_F(Data, TemplatesExtendTemplatesWithParameters) {
    WriteData("Base", R"(
Parameters: {Speed: ~, Name: plain}
Gadget: {Speed: $Speed, Label: "${Name} for ${0}", Sockets: [{Target: Tip}]}
Children: {Tip: , Spare: })");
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
    EXPECT_TRUE(IsNear(fast.Sockets.at(0).Target->Position(), {0, 1, 0}));
}

TEST_F(Data, MapsMergeInTheirOrderAndInTimeInLineWithTheirSize) {
    const auto keysAndValues = [](const DataNode& map) {
        std::string text;
        for (const DataNode& item : map.AsMap()) text += fmt::format("{}={} ", item.Key(), item.AsString());
        return text;
    };
    DataNode few = DataNode::Parse("{a: 1, b: 2, c: 3, d: 4}", "few");
    few.Merge(DataNode::Parse("{c: !remove, e: 5, a: 6}", "over"));
    EXPECT_EQ(keysAndValues(few), "a=6 b=2 d=4 e=5 ");

    // Each key looked for among all before it, these two merges would take over half an hour and end the test at its
    // timeout. In line with their size, they take a moment, after a few seconds of reading the text.
    constexpr int Keys = 1'000'000;
    std::string text;
    for (int key = 0; key < Keys; ++key) text += fmt::format("k{:07}: {}\n", key, key);
    DataNode many = DataNode::Parse(text, "many");
    DataNode changed = many;
    for (DataNode& item : changed.Items()) item = item.NewScalar("changed");
    many.Merge(std::move(changed));
    DataNode added = DataNode::Parse("{first: 0}", "added");
    added.Merge(std::move(many));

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
        Restart();
        WriteData("Bad", c.yaml);
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THAT([] { Assets::Load<SceneObject>("Bad"); }, ThrowsMessage<DataError>(HasSubstr(c.message)));
        }
    }
}

TEST_F(Data, PreferencesSurviveARestartAndABrokenFile) {
    Preferences::SetInt("tab", 2);
    Restart();
    EXPECT_EQ(Preferences::GetInt("tab", 0), 2);

    Files::Replace(PlayerFolder() / "preferences.yaml", "{{");
    Restart();
    EXPECT_EQ(Preferences::GetInt("tab", 5), 5);
    Preferences::SetInt("tab", 3);
    EXPECT_EQ(Files::Read(PlayerFolder() / "preferences.yaml.unreadable"), "{{");
    EXPECT_EQ(CountLogged("The file was kept as"), 1);
}

TEST_F(Data, APreferencesFileThatIsPartlyReadIsKeptOnceAsPrivateAsItWasAndAPipeIsNotWaitedFor) {
    // A link to a private file of the player's, in a folder that others may read.
    const std::filesystem::path own = PlayerFolder() / "private" / "notes.yaml";
    Files::Replace(own, "tab: 2\nsize: big\n");
    std::filesystem::permissions(own, std::filesystem::perms(0600));
    std::filesystem::create_symlink(own, PlayerFolder() / "preferences.yaml");
    for (int start = 0; start < 3; ++start) {
        Restart();
        EXPECT_EQ(Preferences::GetInt("tab", 5), 2);
        Preferences::SetInt("tab", 2);
    }
    const std::filesystem::path copy = PlayerFolder() / "preferences.yaml.unreadable";
    EXPECT_EQ(Files::Read(copy), "tab: 2\nsize: big\n");
    EXPECT_EQ(std::filesystem::status(copy).permissions(), std::filesystem::perms(0600));
    EXPECT_FALSE(std::filesystem::exists(copy.string() + ".1"));
    EXPECT_EQ(CountLogged("The file was kept as"), 1);
    EXPECT_EQ(Files::Read(own), "tab: 2\nsize: big\n");

    std::filesystem::remove(PlayerFolder() / "preferences.yaml");
    ASSERT_EQ(mkfifo((PlayerFolder() / "preferences.yaml").c_str(), 0600), 0);
    Restart();
    EXPECT_EQ(Preferences::GetInt("tab", 5), 5);
    EXPECT_EQ(CountLogged("which is not a regular file"), 1);
}

TEST_F(Data, AMillionPreferencesAreReadInTimeInLineWithTheirNumberAndOneGivenTwiceIsFound) {
    // Each looked for among all before it, these keys would take over an hour and end the test at its timeout. In line
    // with their number, they take a few seconds.
    constexpr int Keys = 1'000'000;
    std::string text;
    for (int key = 0; key < Keys; ++key) text += fmt::format("k{:06}: {}\n", key, key % 7);
    Files::Replace(PlayerFolder() / "preferences.yaml", text);
    EXPECT_EQ(Preferences::GetInt(fmt::format("k{:06}", Keys - 1), -1), (Keys - 1) % 7);

    Files::Replace(PlayerFolder() / "preferences.yaml", "tab: 2\nsize: 1\ntab: 3\n");
    Restart();
    EXPECT_EQ(Preferences::GetInt("tab", 5), 5);
    EXPECT_EQ(CountLogged("preferences.yaml:3: tab is given twice"), 1);
}

}  // namespace
}  // namespace Engine
