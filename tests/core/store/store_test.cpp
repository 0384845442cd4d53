#include "engine/store/store.h"

#include <gmock/gmock.h>

#include "core/save/save_manager.h"
#include "core/store/oculus_provider.h"
#include "engine/platform/files.h"
#include "support/game_test.h"

namespace Quorvil {
namespace {

using testing::ElementsAre;

class Stores : public GameTest {
protected:
    static OculusProvider& Provider() { return dynamic_cast<OculusProvider&>(Service<IStoreProvider>()); }
    std::filesystem::path File() const { return PlayerFolder() / "store.sqlite"; }

    /// Nothing when the request fails.
    std::optional<std::vector<LeaderboardEntry>> ReadBoard(std::string_view level = "level_12") {
        std::optional<std::vector<LeaderboardEntry>> board;
        bool failed = false;
        Provider().GetLeaderboardFriends(
            &client, level, [&](const auto& entries) { board = entries; }, [&] { failed = true; });
        EXPECT_FALSE(board || failed) << "answered at once";
        Provider().GetStore().Flush();
        EXPECT_NE(board.has_value(), failed);
        return board;
    }

    std::vector<std::string> Unlocked() {
        std::vector<std::string> names;
        Provider().GetStore().ReadUnlocked(&client, [&](const auto& reply) { names = reply.Value; });
        Provider().GetStore().Flush();
        return names;
    }

    const Tracked client;
};

TEST_F(Stores, TwoUsersOfOneFileSeeEachOthersBestScores) {
    const std::string housemate = "Robert'); DROP TABLE scores;--";
    StoreDatabase theirs(File(), "quorvil", housemate);
    theirs.Transact([&] { theirs.WriteScore("level_12", 500); });

    Boot();
    Provider().AddToLeaderBoards("level_12", 700, 2);
    Provider().AddToLeaderBoards("level_12", 100, 0);
    Restart();
    Boot();

    const auto board = ReadBoard().value();
    ASSERT_EQ(board.size(), 2u);
    EXPECT_TRUE(board[0].Index == 1 && board[0].Score == 700 && board[0].Player);
    EXPECT_TRUE(board[1].Index == 2 && board[1].Name == housemate && !board[1].Player);
    theirs.Transact([&] { EXPECT_EQ(theirs.ReadBoard("level_12", 11).at(0).User, Provider().User); });
}

TEST_F(Stores, ANewFileCanBeWrittenByThoseWhoCanWriteToItsFolder) {
    using std::filesystem::perms;
    const struct { int folder, writers; } cases[] = {{0755, 0200}, {0775, 0220}, {01777, 0222}};
    for (const auto& c : cases) {
        const std::filesystem::path folder = PlayerFolder() / std::to_string(c.folder);
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, perms(c.folder));
        StoreDatabase(folder / "store.sqlite", "quorvil", "first").Transact([] {});
        EXPECT_EQ(std::filesystem::status(folder / "store.sqlite").permissions() & perms(0222), perms(c.writers));
    }
}

TEST_F(Stores, CountsUnlockAtTheirTargetsAndTheWholeProgressIsCheckedAtTheStart) {
    Boot();
    SaveManager& saves = Service<SaveManager>();
    Provider().AddAchievementProgress("TREASURER", 4998);
    EXPECT_THAT(Unlocked(), ElementsAre());

    Provider().AddAchievementProgress("TREASURER", 1);
    for (const std::string_view id : SaveManager::EasterEggsIds) saves.SetEasterEgg(id);
    for (LevelInfo& level : saves.Data().Levels) level = {.Id = level.Id, .Score = 42, .Finished = true, .Rating = 2};
    saves.OpenLevel(Missions::Count);
    StepSeconds(0.6f);
    EXPECT_THAT(Unlocked(), ElementsAre("A_REAL_HERO", "COLLECTOR", "TREASURER"));
    EXPECT_EQ(ReadBoard().value().at(0).Score, 42);
}

TEST_F(Stores, RecordsOfNoMissionAreKeptButPostNoScoreAndHoldBackNoAchievement) {
    std::string levels;
    for (int id = 0; id < Missions::Count; ++id) {
        levels += fmt::format(R"({{"Id": {}, "Score": 42, "Finished": true, "Open": true, "Rating": 2}},)", id);
    }
    levels += R"({"Id": -7, "Score": 5, "Finished": true, "Open": true, "Rating": 2}, {"Id": 2147483647})";
    JsonPlayerPrefs save(PlayerFolder() / "save.json", false);
    save.SetString("quorvil_save", fmt::format(R"({{"Levels": [{}]}})", levels));
    save.Save();

    Boot();
    StepSeconds(0.6f);
    EXPECT_THAT(Unlocked(), ElementsAre("A_REAL_HERO"));
    EXPECT_EQ(ReadBoard().value().at(0).Score, 42);
    for (const char* level : {"level_-7", "level_2147483647"}) EXPECT_TRUE(ReadBoard(level).value().empty()) << level;
    EXPECT_TRUE(Service<SaveManager>().IsLevelOpen(-7));
}

TEST_F(Stores, AFileThatIsNotADatabaseIsKeptAsideOnceAndTheStoreStartsAfresh) {
    const std::string rubbish(5000, 'x');
    Files::Replace(File(), rubbish);
    const std::filesystem::path kept = PlayerFolder() / "store.sqlite.unreadable";
    Boot();
    Provider().AddToLeaderBoards("level_12", 700, 2);
    EXPECT_EQ(ReadBoard().value().at(0).Score, 700);
    EXPECT_EQ(Files::Read(kept), rubbish);
    EXPECT_EQ(CountLogged(kept.string()), 1);

    StoreDatabase theirs(File(), "quorvil", "housemate");
    theirs.Transact([&] { theirs.WriteScore("level_12", 500); });
    Restart();
    Boot();
    EXPECT_EQ(ReadBoard().value().size(), 2u);
    EXPECT_EQ(CountLogged(kept.string()), 1);
    EXPECT_FALSE(std::filesystem::exists(kept.string() + ".1"));
}

TEST_F(Stores, AFileThatAnotherGameIsKeepingAsideFailsTheRequestWithoutWaitingAndIsKeptByTheNext) {
    const std::string rubbish(5000, 'x');
    Files::Replace(File(), rubbish);
    const std::filesystem::path kept = PlayerFolder() / "store.sqlite.unreadable";
    std::optional<Files::FileLock> theirs(std::in_place, File());
    Boot();
    EXPECT_FALSE(ReadBoard());
    EXPECT_GT(CountLogged("locked"), 0);
    EXPECT_EQ(Files::Read(File()), rubbish);
    EXPECT_FALSE(std::filesystem::exists(kept));

    theirs.reset();
    EXPECT_TRUE(ReadBoard());
    EXPECT_EQ(Files::Read(kept), rubbish);
}

TEST_F(Stores, ALockedFileIsReportedAndLeftAlone) {
    Boot();
    StoreDatabase(File(), "quorvil", "another").Transact([&] { EXPECT_FALSE(ReadBoard()); });
    EXPECT_GT(CountLogged("locked"), 0);
    EXPECT_TRUE(ReadBoard());
    EXPECT_FALSE(std::filesystem::exists(PlayerFolder() / "store.sqlite.unreadable"));
}

}  // namespace
}  // namespace Quorvil
