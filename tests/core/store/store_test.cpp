/*
 * Runs the store of scores and achievements on real SQLite files, with other users, other
 * programs, damage, locks, links and a full disk staged around it. A typical test puts a file in
 * place, boots the game, asks through Provider or GetStore, and then looks at the replies, the
 * warnings and the bytes on disk. Replies come later than the call, so Flush has to run before
 * they are looked at, and a write kept for a busy file also needs StepSeconds. Restart ends a
 * world, which names the writes still kept, and lets a new QUORVIL_STORE count.
 */
#include "engine/store/store.h"

#include <pwd.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>

#include "core/save/save_manager.h"
#include "core/store/oculus_provider.h"
#include "engine/platform/files.h"
#include "support/game_test.h"

namespace Quorvil {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::MatchesRegex;

/// Runs statements on a file as another program would.
void Execute(const fs::path& file, const char* sql) {
    sqlite3* connection = nullptr;
    // sqlite3_open gives a handle even when it fails, unless memory runs out. A failure to open
    // therefore shows in the result of sqlite3_exec below, and the handle is closed in either
    // case.
    sqlite3_open(file.c_str(), &connection);
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

/// A housemate's scores, with rubbish over the fourth page, where the table of scores begins.
void WriteDamagedStore(const fs::path& file) {
    // The offset below is right only while the store keeps to SQLite's default page of 4096 bytes.
    constexpr int PageBytes = 4096;
    StoreDatabase theirs(file, "quorvil", "housemate");
    theirs.Transact([&] {
        for (int board = 0; board < 100; ++board) theirs.WriteScore(fmt::format("level_{}", board), 500);
    });
    // Opened for both reading and writing, since writing alone would empty the file first. Pages
    // count from one, so the fourth starts at 3 * 4096 = 12288, and the rubbish covers the bytes
    // 12288 to 16383.
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekp(3 * PageBytes) << std::string(PageBytes, 'Z');
}

/// The player's count of TREASURER in a store whose table of achievements lacks the row that its index names: damage
/// that only a write to that row meets, and that no check of the whole file finds.
void WriteStoreWithOneDamagedRow(const fs::path& file) {
    // The count has to stand under the name that the game gives its player. Under another name the
    // game's own count would concern another row and never meet the damage.
    StoreDatabase mine(file, "quorvil", getpwuid(geteuid())->pw_name);
    mine.Transact([&] { mine.AddCount("TREASURER", 1, std::nullopt); });
    // The table's pages are swapped with those of an empty one of the same columns.
    Execute(file, R"(CREATE TABLE spare (application TEXT, user TEXT, name TEXT, count INTEGER, unlocked INTEGER);
                     CREATE TEMP TABLE roots AS SELECT name AS owner, rootpage AS root FROM sqlite_schema;
                     PRAGMA writable_schema = ON;
                     UPDATE sqlite_schema SET rootpage =
                         (SELECT root FROM roots WHERE owner = iif(name = 'spare', 'achievements', 'spare'))
                     WHERE name IN ('achievements', 'spare'))");
}

/// The content and the mode of each file.
std::map<fs::path, std::pair<std::string, fs::perms>> Snapshot(const std::vector<fs::path>& files) {
    std::map<fs::path, std::pair<std::string, fs::perms>> found;
    // The status follows links, so the mode noted for a link is that of the file it leads to. Two
    // snapshots are equal only when the paths, the bytes and the modes all agree.
    for (const fs::path& file : files) found[file] = {Files::Read(file), fs::status(file).permissions()};
    return found;
}

/// Every mission won with a score of 42, which the game posts half a second after it starts.
void WriteWonSave(const fs::path& folder) {
    std::string levels;
    for (int id = 0; id < Missions::Count; ++id) {
        // Doubled braces are how fmt writes single ones. The comma goes before each record but the
        // first, so that the list does not end in one.
        levels += fmt::format(R"({}{{"Id": {}, "Score": 42, "Finished": true, "Open": true, "Rating": 2}})",
                              id == 0 ? "" : ",", id);
    }
    JsonPlayerPrefs save(folder / "save.json", false);
    // The levels are JSON held as a string within the JSON of the preferences, under the key that
    // the game reads its save from.
    save.SetString("quorvil_save", fmt::format(R"({{"Levels": [{}]}})", levels));
    save.Save();
}

/// While it lasts, no file of this process can grow: every write that would make one longer fails, as on a full disk.
class NoRoomToWrite {
public:
    // Left at its default, SIGXFSZ would end the process at the first write over the limit.
    // Ignored, it lets the write fail with EFBIG, the "File too large" that a warning is searched
    // for below.
    NoRoomToWrite() : _signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        rlimit none = _limit;
        // Only the soft limit goes down. The hard one stays as it was, which is what allows the
        // destructor to raise the soft one again without being root.
        none.rlim_cur = 0;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    }
    // A copy would lift the limit when it ended, while the first object still stood for a full
    // disk.
    NoRoomToWrite(const NoRoomToWrite&) = delete;
    ~NoRoomToWrite() {
        // The limit goes back before the signal does. The other way round, a write on another
        // thread could meet the limit of zero with the deadly default in force.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _signal);
    }

private:
    rlimit _limit{};
    void (*_signal)(int);
};

int CountKeptAside(const fs::path& folder) {
    // Looks at every depth but does not follow links to folders, so what UseStoreIn makes is
    // counted once, under "disk" and not again under "linked". Numbered names such as
    // store.sqlite.unreadable.1 count too.
    return static_cast<int>(std::ranges::count_if(fs::recursive_directory_iterator(folder), [](const auto& entry) {
        return entry.path().string().find(".unreadable") != std::string::npos;
    }));
}

// The fixture does not boot the game by itself: a test first puts its file, save or variable in
// place and then calls Boot.
class Stores : public GameTest {
protected:
    // Looked up at each call, as a restart replaces the world that the service belongs to. A
    // provider of another type makes the cast throw std::bad_cast, which fails the test.
    static OculusProvider& Provider() { return dynamic_cast<OculusProvider&>(Service<IStoreProvider>()); }
    static Store& GetStore() { return Provider().GetStore(); }
    // Where the store stands when QUORVIL_STORE is not set.
    std::filesystem::path File() const { return PlayerFolder() / "store.sqlite"; }

    /// Starts the world afresh with its store in a folder of its own, at the path given back, for the test to make.
    /// The folder is reached through a link, as one moved to another disk is.
    fs::path UseStoreIn(std::string_view folder) {
        const fs::path linked = PlayerFolder() / "linked";
        fs::create_directories(PlayerFolder() / "disk" / folder);
        // Later calls in the same test share the link. Making it a second time would throw, and
        // is_symlink asks about the link itself, not about what it leads to.
        if (!fs::is_symlink(linked)) fs::create_symlink(PlayerFolder() / "disk", linked);
        const fs::path store = linked / folder / "store.sqlite";
        setenv("QUORVIL_STORE", store.c_str(), 1);
        // The variable has to be set before this. Boot is left to the caller, who may still want
        // to put something at the path.
        Restart();
        return store;
    }

    /// Nothing when the request fails.
    std::optional<std::vector<LeaderboardEntry>> ReadBoard(std::string_view level = "level_12") {
        std::optional<std::vector<LeaderboardEntry>> board;
        bool failed = false;
        Provider().GetLeaderboardFriends(
            &client, level, [&](const auto& entries) { board = entries; }, [&] { failed = true; });
        // Neither callback may run within the call itself; the reply is due only once the store
        // has worked through its requests.
        EXPECT_FALSE(board || failed) << "answered at once";
        // The callbacks hold references to the locals above, so the reply must have come before
        // this function returns.
        Provider().GetStore().Flush();
        // Exactly one callback must have run: with both or with neither, the two sides would be
        // equal.
        EXPECT_NE(board.has_value(), failed);
        return board;
    }

    /// A reply that notes the name of its request in `replies`, followed by " failed" where it failed.
    Store::Done Reply(std::string name) {
        // An empty error means success, so Reply("score") notes "score", or "score failed" when
        // there is a text. The name is captured by value because the reply outlives this call.
        return [this, name](const std::string& error) { replies.push_back(name + (error.empty() ? "" : " failed")); };
    }

    std::vector<std::string> Unlocked() {
        std::vector<std::string> names;
        Provider().GetStore().ReadUnlocked(&client, [&](const auto& reply) { names = reply.Value; });
        Provider().GetStore().Flush();
        return names;
    }

    const Tracked client;
    std::vector<std::string> replies;
};

TEST_F(Stores, TwoUsersOfOneFileSeeEachOthersBestScores) {
    // A name with a quote and a statement of its own. Pasted into SQL it would drop the table; it
    // has to come back letter for letter.
    const std::string housemate = "Robert'); DROP TABLE scores;--";
    StoreDatabase theirs(File(), "quorvil", housemate);
    theirs.Transact([&] { theirs.WriteScore("level_12", 500); });

    Boot();
    Provider().AddToLeaderBoards("level_12", 700, 2);
    // The lower score comes last, so a store that kept the latest instead of the best would show
    // 100 below. The restart that follows makes sure that the board is read from the file and not
    // from memory.
    Provider().AddToLeaderBoards("level_12", 100, 0);
    Restart();
    Boot();

    const auto board = ReadBoard().value();
    ASSERT_EQ(board.size(), 2u);
    EXPECT_TRUE(board[0].Index == 1 && board[0].Score == 700 && board[0].Player);
    EXPECT_TRUE(board[1].Index == 2 && board[1].Name == housemate && !board[1].Player);
    // The same order seen from the housemate's side, with the player's row first under the name
    // that the provider goes by.
    theirs.Transact([&] { EXPECT_EQ(theirs.ReadBoard("level_12", 11).at(0).User, Provider().User); });
}

TEST_F(Stores, ANewFileCanBeWrittenByThoseWhoCanWriteToItsFolder) {
    using std::filesystem::perms;
    // The second number is what the folder's mode leaves under the mask 0222: 0755 gives 0200,
    // 0775 gives 0220, and 01777 gives 0222, its sticky bit falling away.
    const struct { int folder, writers; } cases[] = {{0755, 0200}, {0775, 0220}, {01777, 0222}};
    // Through a link, so that the mode is the folder's own.
    fs::create_directories(PlayerFolder() / "disk");
    fs::create_symlink(PlayerFolder() / "disk", PlayerFolder() / "linked");
    for (const auto& c : cases) {
        // The mode in decimal, 493 for 0755, which serves only to tell the folders apart.
        const std::string name = std::to_string(c.folder);
        fs::create_directories(PlayerFolder() / "disk" / name);
        // Set on its own, since the umask would take bits from a mode given at creation.
        fs::permissions(PlayerFolder() / "disk" / name, perms(c.folder));
        const fs::path store = PlayerFolder() / "linked" / name / "store.sqlite";
        // A transaction that does nothing is enough to make the file.
        StoreDatabase(store, "quorvil", "first").Transact([] {});
        EXPECT_EQ(fs::status(store).permissions() & perms(0222), perms(c.writers)) << name;
    }
}

TEST_F(Stores, AStoreIsMadeInAFolderReachedThroughALinkAndTakesTheSavedScores) {
    WriteWonSave(PlayerFolder());
    const fs::path moved = PlayerFolder().parent_path() / "another disk";
    const struct {
        const char* name;
        std::function<fs::path()> place;
    } cases[] = {
        {"named", [&] { return UseStoreIn("named"); }},
        {"in the player's folder, moved to another disk and linked back",
         [&] {
             // Without the variable the store belongs in the player's folder, whose path is now a
             // link. The save moves along with the folder, so its scores are there to be posted
             // once more.
             unsetenv("QUORVIL_STORE");
             fs::rename(PlayerFolder(), moved);
             fs::create_symlink(moved, PlayerFolder());
             Restart();
             return moved / "store.sqlite";
         }},
    };
    for (const auto& c : cases) {
        const fs::path store = c.place();
        Boot();
        // Just past the half second after which the saved scores are posted. Each case starts with
        // a new store, so the 42 has to come from the save again.
        StepSeconds(0.6f);
        const auto board = ReadBoard();
        ASSERT_TRUE(board) << c.name;
        EXPECT_EQ(board->at(0).Score, 42) << c.name;
        // symlink_status does not follow a link at the end of the path, so this holds only when
        // the store itself is a plain file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(store))) << c.name;
    }
    EXPECT_EQ(CountWarnings("cannot be used"), 0);
}

TEST_F(Stores, AStoreThatCannotBeMadeIsWarnedOfOnceWithTheReason) {
    Files::Replace(PlayerFolder() / "notes", "Buy milk.\n");
    // A drive that is not mounted.
    const fs::path unmounted = PlayerFolder() / "unmounted";
    fs::create_directory_symlink(PlayerFolder() / "drive", unmounted);
    // A plain file standing where a folder is needed gives "Not a directory". A name of 300
    // characters is over the 255 bytes that common file systems allow. The link is made to a
    // folder that does not exist.
    const struct {
        fs::path store;
        std::string reason;
    } cases[] = {
        {PlayerFolder() / "notes" / "store.sqlite", "its folder cannot be made (Not a directory)"},
        {PlayerFolder() / std::string(300, 's'), "it cannot be made (File name too long)"},
        {unmounted / "shared" / "store.sqlite",
         fmt::format("its folder {} is a link that leads nowhere", unmounted.string())},
    };
    for (const auto& c : cases) {
        setenv("QUORVIL_STORE", c.store.c_str(), 1);
        Restart();
        Boot();
        Provider().AddToLeaderBoards("level_12", 700, 2);
        EXPECT_FALSE(ReadBoard()) << c.reason;
        // Asked twice on purpose: with the write before them that makes three requests, and still
        // a single warning.
        EXPECT_FALSE(ReadBoard()) << c.reason;
        EXPECT_EQ(CountWarnings(fmt::format("{} cannot be used: {}", c.store.string(), c.reason)), 1) << c.reason;
    }
    // A world names the writes it still keeps when it ends, so the last one has to end before they
    // are counted.
    Restart();
    EXPECT_EQ(CountLogged("unable to open"), 0);
    EXPECT_EQ(CountWarnings("Not written"), 0) << "a write was kept for a path that cannot lead to a store";
}

TEST_F(Stores, CountsUnlockAtTheirTargetsAndTheWholeProgressIsCheckedAtTheStart) {
    Boot();
    SaveManager& saves = Service<SaveManager>();
    // One short of the target: 4998 unlocks nothing, and the 1 added below makes the 4999 that
    // does.
    Provider().AddAchievementProgress("TREASURER", 4998);
    EXPECT_THAT(Unlocked(), ElementsAre());

    Provider().AddAchievementProgress("TREASURER", 1);
    for (const std::string_view id : SaveManager::EasterEggsIds) saves.SetEasterEgg(id);
    // Each record is replaced as a whole, so a field not named here goes back to its default.
    for (LevelInfo& level : saves.Data().Levels) level = {.Id = level.Id, .Score = 42, .Finished = true, .Rating = 2};
    saves.OpenLevel(Missions::Count);
    StepSeconds(0.6f);
    EXPECT_THAT(Unlocked(), ElementsAre("A_REAL_HERO", "COLLECTOR", "TREASURER"));
    EXPECT_EQ(ReadBoard().value().at(0).Score, 42);
}

TEST_F(Stores, RecordsOfNoMissionAreKeptButPostNoScoreAndHoldBackNoAchievement) {
    std::string levels;
    for (int id = 0; id < Missions::Count; ++id) {
        // Here the comma follows each record, since two more are added after the loop.
        levels += fmt::format(R"({{"Id": {}, "Score": 42, "Finished": true, "Open": true, "Rating": 2}},)", id);
    }
    // One id lies below the missions and the other is the largest 32-bit int, to which nothing can
    // be added without overflow. The second has a rating of 0, which would hold back A_REAL_HERO
    // if it were counted among the missions.
    levels += R"({"Id": -7, "Score": 5, "Finished": true, "Open": true, "Rating": 2},
                 {"Id": 2147483647, "Score": 6, "Finished": true, "Rating": 0})";
    JsonPlayerPrefs save(PlayerFolder() / "save.json", false);
    save.SetString("quorvil_save", fmt::format(R"({{"Levels": [{}]}})", levels));
    save.Save();

    Boot();
    StepSeconds(0.6f);
    EXPECT_THAT(Unlocked(), ElementsAre("A_REAL_HERO"));
    EXPECT_EQ(ReadBoard().value().at(0).Score, 42);
    // An empty board is a reply, not a failure: value() would throw if the request had failed.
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

    // The fresh store has to be taken as it is by the next world. Two entries show that both
    // scores went into one file, and the count and the missing ".1" show that nothing was kept
    // aside a second time.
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
    // Held in an optional, so that reset can let the lock go in the middle of the test.
    std::optional<Files::FileLock> theirs(std::in_place, File());
    Boot();
    EXPECT_FALSE(ReadBoard());
    EXPECT_GT(CountLogged("locked"), 0);
    EXPECT_EQ(Files::Read(File()), rubbish);
    EXPECT_FALSE(std::filesystem::exists(kept));

    theirs.reset();
    // No restart lies between, so the same world that failed before must try the file again and
    // keep it aside now.
    EXPECT_TRUE(ReadBoard());
    EXPECT_EQ(Files::Read(kept), rubbish);
}

TEST_F(Stores, ALockedFileIsReportedAndLeftAlone) {
    Boot();
    // The read is asked and flushed inside the other user's transaction, which holds the file
    // until the lambda returns. The next read comes after it and succeeds without a restart.
    StoreDatabase(File(), "quorvil", "another").Transact([&] { EXPECT_FALSE(ReadBoard()); });
    EXPECT_GT(CountLogged("locked"), 0);
    EXPECT_TRUE(ReadBoard());
    EXPECT_FALSE(std::filesystem::exists(PlayerFolder() / "store.sqlite.unreadable"));
}

TEST_F(Stores, ADamagedDatabaseIsKeptAsideWithItsModeAndTheStoreStartsAfresh) {
    const struct {
        const char* name;
        void (*make)(const fs::path&);
        fs::perms mode;
        const char* warning;
    } cases[] = {
        {"rubbish", [](const fs::path& file) { Files::Replace(file, std::string(5000, 'x')); }, fs::perms(0640),
         "is not a database"},
        {"damaged", WriteDamagedStore, fs::perms(0604), "is damaged"},
    };
    for (const auto& c : cases) {
        const fs::path store = UseStoreIn(c.name);
        c.make(store);
        fs::permissions(store, c.mode);
        // Taken before Boot, since from then on the game may move the file.
        const std::string bytes = Files::Read(store);
        Boot();
        Provider().AddToLeaderBoards("level_12", 700, 2);
        const auto board = ReadBoard();
        ASSERT_TRUE(board) << c.name;
        // Only the player's 700. The damaged store held the housemate's 500 on this board too, so
        // a size of 2 would mean that the old rows were still in use.
        EXPECT_EQ(board->size(), 1u) << c.name;
        EXPECT_TRUE(ReadBoard()) << c.name;

        const fs::path kept = store.string() + ".unreadable";
        EXPECT_TRUE(Files::Read(kept) == bytes) << c.name;
        EXPECT_EQ(fs::status(kept).permissions(), c.mode) << c.name;
        EXPECT_EQ(CountWarnings(kept.string()), 1) << c.name;
        EXPECT_EQ(CountWarnings(c.warning), 1) << c.name;
    }
}

TEST_F(Stores, APathThatIsALinkOrNoFileIsLeftAsItIsWithOneWarningAndTheGamePlaysOnWithoutAStore) {
    const fs::path elsewhere = PlayerFolder() / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path notes = elsewhere / "notes.txt";
    const fs::path damaged = elsewhere / "damaged.sqlite";
    Files::Replace(notes, "Buy milk.\n");
    fs::permissions(notes, fs::perms(0600));
    WriteDamagedStore(damaged);
    const auto before = Snapshot({notes, damaged});

    // A hard link is the notes file itself under a second name, so any write at the store's path
    // would change the notes. A plain open of a pipe for reading waits until somebody writes, so a
    // game that opened before looking would hang here.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"a link to notes", [&](const fs::path& store) { fs::create_symlink(notes, store); }},
        {"a link to a damaged database", [&](const fs::path& store) { fs::create_symlink(damaged, store); }},
        {"a link to nothing", [&](const fs::path& store) { fs::create_symlink(elsewhere / "missing", store); }},
        {"a hard link to notes", [&](const fs::path& store) { fs::create_hard_link(notes, store); }},
        {"a folder", [](const fs::path& store) { fs::create_directory(store); }},
        {"a pipe", [](const fs::path& store) { ASSERT_EQ(mkfifo(store.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        const fs::path store = UseStoreIn(c.name);
        c.make(store);
        Boot();
        Provider().AddToLeaderBoards("level_12", 700, 2);
        EXPECT_FALSE(ReadBoard()) << c.name;
        // A second read after the write and the read before it, to show that the one warning is
        // not repeated for each request.
        EXPECT_FALSE(ReadBoard()) << c.name;
        EXPECT_EQ(CountWarnings(store.string()), 1) << c.name;
    }
    // Covers all the cases at once, as each of them led to one of these two files or to a place of
    // its own.
    EXPECT_TRUE(Snapshot({notes, damaged}) == before);
    EXPECT_FALSE(fs::exists(elsewhere / "missing"));
    EXPECT_EQ(CountKeptAside(PlayerFolder()), 0);

    // The counterpart: a link to a sound store is followed, and it stays a link. The board holds
    // the housemate's 500 and the player's 700.
    const fs::path store = UseStoreIn("a link to a database");
    const fs::path shared = elsewhere / "shared.sqlite";
    StoreDatabase theirs(shared, "quorvil", "housemate");
    theirs.Transact([&] { theirs.WriteScore("level_12", 500); });
    fs::create_symlink(shared, store);
    Boot();
    Provider().AddToLeaderBoards("level_12", 700, 2);
    EXPECT_EQ(ReadBoard().value().size(), 2u);
    EXPECT_TRUE(fs::is_symlink(store));
    EXPECT_EQ(CountWarnings(store.string()), 0);
}

TEST_F(Stores, AnotherProgramsDatabaseIsLeftByteForByteWithOneWarningAndItsWritesAreNotKept) {
    const fs::path app = PlayerFolder() / "elsewhere" / "app.sqlite";
    fs::create_directories(app.parent_path());
    Execute(app, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('Buy milk.')");
    const auto before = Snapshot({app});
    const struct {
        const char* name;
        void (*make)(const fs::path& app, const fs::path& store);
    } cases[] = {
        {"a copy", [](const fs::path& app, const fs::path& store) { fs::copy_file(app, store); }},
        {"a link", [](const fs::path& app, const fs::path& store) { fs::create_symlink(app, store); }},
        {"a hard link", [](const fs::path& app, const fs::path& store) { fs::create_hard_link(app, store); }},
    };
    for (const auto& c : cases) {
        const fs::path store = UseStoreIn(c.name);
        c.make(app, store);
        // Taken for each case besides the one of app, because the copy is a file of its own that
        // app's snapshot says nothing about.
        const auto found = Snapshot({store});
        Boot();
        std::vector<std::string> errors;
        for (int again = 0; again < 2; ++again) {
            // Each reply is noted, whatever its text. A write that was kept for later would not be
            // answered, and the list would end up shorter than 2. ReadBoard flushes, so the reply
            // to this write has come when the loop goes round.
            GetStore().WriteScore(&client, "level_12", 700, [&](const std::string& error) { errors.push_back(error); });
            EXPECT_FALSE(ReadBoard()) << c.name;
        }
        EXPECT_EQ(errors.size(), 2u) << c.name << ": a write that cannot be done here is not kept";
        // Together these two say that the path is named in one warning only, and that it is the
        // one with the reason.
        EXPECT_EQ(CountWarnings(store.string()), 1) << c.name;
        EXPECT_EQ(CountWarnings(store.string() + " cannot be used: it is another program's database"), 1) << c.name;
        EXPECT_TRUE(Snapshot({store}) == found) << c.name;
        Restart();
        EXPECT_EQ(CountWarnings("Not written"), 0) << c.name;
    }
    EXPECT_TRUE(Snapshot({app}) == before);
    EXPECT_EQ(CountKeptAside(PlayerFolder()), 0);
}

TEST_F(Stores, AnEmptyFileIsMadeAStoreOnlyWhereItStandsAtTheStoresPathUnderOneName) {
    const fs::path marker = PlayerFolder() / "elsewhere" / "marker";
    fs::create_directories(marker.parent_path());
    // The stream closes at the end of the statement and leaves a file of no bytes.
    std::ofstream{marker};
    const struct {
        const char* name;
        void (*make)(const fs::path& marker, const fs::path& store);
        bool becomesAStore;
    } cases[] = {
        {"an empty file", [](const fs::path&, const fs::path& store) { std::ofstream{store}; }, true},
        {"a link", [](const fs::path& marker, const fs::path& store) { fs::create_symlink(marker, store); }, false},
        {"a hard link", [](const fs::path& marker, const fs::path& store) { fs::create_hard_link(marker, store); },
         false},
    };
    for (const auto& c : cases) {
        const fs::path store = UseStoreIn(c.name);
        c.make(marker, store);
        Boot();
        Provider().AddToLeaderBoards("level_12", 700, 2);
        const auto board = ReadBoard();
        EXPECT_EQ(board.has_value(), c.becomesAStore) << c.name;
        // The player's own score where a store was made, and no board at all elsewhere.
        EXPECT_EQ(board ? board->size() : 0u, c.becomesAStore ? 1u : 0u) << c.name;
        EXPECT_EQ(ReadBoard().has_value(), c.becomesAStore) << c.name;
        EXPECT_EQ(CountWarnings(store.string()), c.becomesAStore ? 0 : 1) << c.name;
    }
    EXPECT_EQ(fs::file_size(marker), 0u);
    // The marker and the hard link of the last case, which must still be the same file. The
    // symbolic link adds no name to it.
    EXPECT_EQ(fs::hard_link_count(marker), 2u);
}

TEST_F(Stores, AFileThatReplacesTheStoreWhileItIsInUseIsTakenAfreshAndTheOneInUseIsLeftAsItIs) {
    enum class Replacement { AnEmptyFile, ACopyOfTheStore };
    for (const Replacement replacement : {Replacement::AnEmptyFile, Replacement::ACopyOfTheStore}) {
        const fs::path store = UseStoreIn(replacement == Replacement::AnEmptyFile ? "emptied" : "restored");
        // Stays in use over the swap below; its first transaction makes the file at the path.
        StoreDatabase mine(store, "quorvil", "player");
        mine.Transact([&] { mine.WriteScore("level_11", 600); });
        const fs::path moved = store.parent_path() / "elsewhere";
        if (replacement == Replacement::AnEmptyFile) {
            // The file in use is another's by now, and emptied as a game that keeps a damaged store aside empties it.
            fs::rename(store, moved);
            fs::resize_file(moved, 0);
            std::ofstream{store};
        } else {
            // As a restore from a backup, or a sync, puts a file in place. The file in use keeps a name to look at.
            fs::create_hard_link(store, moved);
            const fs::path copy = store.parent_path() / "copy";
            fs::copy_file(store, copy);
            // The rename puts a different file with the same bytes at the path in one step, so
            // only the identity of the file tells that it is another.
            fs::rename(copy, store);
        }
        const std::string before = Files::Read(moved);

        // Has to notice that the path now leads to another file and write there. What it had in
        // use, now under the name "elsewhere", must keep its bytes.
        mine.Transact([&] { mine.WriteScore("level_12", 700); });
        EXPECT_THAT(mine.TakeWarnings(), ElementsAre());
        EXPECT_EQ(Files::Read(moved), before);
        StoreDatabase theirs(store, "quorvil", "housemate");
        theirs.Transact([&] {
            EXPECT_EQ(theirs.ReadBoard("level_12", 11).size(), 1u);
            // The 600 came along with the copy but not with the empty file, while the 700 is in
            // either, as it was written after the swap.
            EXPECT_EQ(theirs.ReadBoard("level_11", 11).size(), replacement == Replacement::ACopyOfTheStore ? 1u : 0u);
        });
    }
}

TEST_F(Stores, OneStoreInASharedStickyFolderServesThePlayerWhoMadeItAndTheOneWhoDidNot) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can play as a second user";
    const auto housemate = [&](const fs::path& store) {
        // What the housemate finds comes back as text: "1 entries" where only their own score is
        // there, "2 entries" once the player's is too.
        return AsPlayer(
            [&] {
                StoreDatabase theirs(store, "quorvil", "housemate");
                std::size_t found = 0;
                theirs.Transact([&] {
                    theirs.WriteScore("level_12", 500);
                    found = theirs.ReadBoard("level_12", 11).size();
                });
                return fmt::format("{} entries", found);
            },
            Owners::Kept);
    };
    // Such as /tmp, here reached through a link.
    const auto share = [&](std::string_view name) {
        const fs::path store = UseStoreIn(name);
        // In a sticky folder anybody may make files, but only the owner of a file or of the folder
        // may rename or remove it.
        fs::permissions(store.parent_path(), fs::perms(01777));
        return store;
    };

    const fs::path theirs = share("made by the housemate");
    const std::string made = housemate(theirs);
    // A skip asked for inside a called function returns only from that function, so the test has
    // to leave by itself.
    if (IsSkipped()) return;
    EXPECT_EQ(made, "1 entries");
    Boot();
    Provider().AddToLeaderBoards("level_12", 700, 2);
    EXPECT_EQ(ReadBoard().value().size(), 2u);

    const fs::path mine = share("made by the player");
    Boot();
    Provider().AddToLeaderBoards("level_12", 700, 2);
    EXPECT_EQ(ReadBoard().value().size(), 1u);
    // Ends the player's world first, so that the housemate comes to a file that the game is done
    // with.
    Restart();
    const std::string found = housemate(mine);
    if (IsSkipped()) return;
    EXPECT_EQ(found, "2 entries");
    EXPECT_EQ(CountWarnings("cannot be used"), 0);
}

TEST_F(Stores, WritesThatFindTheFileBusyAreKeptAndTriedAgainLaterInTheOrderAsked) {
    Boot();
    StoreDatabase theirs(File(), "quorvil", "housemate");
    theirs.Transact([&] {
        GetStore().AddCount(&client, "TREASURER", 4998, Reply("first count"));
        // Makes the first count meet the busy file now, so the two writes after it are asked while
        // one is already being kept.
        GetStore().Flush();
        GetStore().AddCount(&client, "TREASURER", 1, Reply("second count"));
        GetStore().WriteScore(&client, "level_12", 700, Reply("score"));
        EXPECT_FALSE(ReadBoard()) << "a read is answered at once";
    });
    // The file is free again by now, but a flush alone must not bring the next try forward.
    GetStore().Flush();
    EXPECT_THAT(replies, ElementsAre()) << "tried again before its time";

    // The longest wait there can be between two tries, so the next one is due whatever the wait
    // has grown to.
    StepSeconds(Store::MostSecondsBetweenTries);
    GetStore().Flush();
    EXPECT_THAT(replies, ElementsAre("first count", "second count", "score"));
    EXPECT_THAT(Unlocked(), ElementsAre("TREASURER"));
    EXPECT_EQ(ReadBoard().value().at(0).Score, 700);
    // Another full wait, in which a write already answered must not be done and answered again.
    StepSeconds(Store::MostSecondsBetweenTries);
    GetStore().Flush();
    EXPECT_EQ(replies.size(), 3u);
}

TEST_F(Stores, WritesThatFailOnTheDiskAreKeptTriedAgainAndNamedAtTheEnd) {
    Boot();
    GetStore().AddCount(&client, "TREASURER", 4000, Reply("before"));
    GetStore().Flush();
    {
        // Lasts until the closing brace, so the flush has to stand inside it for the write to
        // fail.
        const NoRoomToWrite full;
        GetStore().AddCount(&client, "TREASURER", 998, Reply("while full"));
        GetStore().Flush();
    }
    EXPECT_THAT(replies, ElementsAre("before"));
    EXPECT_EQ(CountWarnings("cannot be used: disk I/O error"), 1);

    // The file takes writes again, and a new request brings the kept one along without any step of
    // the clock. The kept one goes first. 4000 + 998 + 1 = 4999 reaches the target, which it would
    // miss if any of the three were lost.
    GetStore().AddCount(&client, "TREASURER", 1, Reply("after"));
    GetStore().Flush();
    EXPECT_THAT(replies, ElementsAre("before", "while full", "after"));
    EXPECT_THAT(Unlocked(), ElementsAre("TREASURER"));

    {
        const NoRoomToWrite full;
        GetStore().AddCount(&client, "WHO_NEEDS_THESE_TURRETS", 1, Reply("at the end"));
        // The world ends while the disk is still full, so the last try fails as well and the write
        // has to be named.
        EndWorld();
    }
    EXPECT_EQ(CountWarnings("disk I/O error (File too large). Not written: 1 towards WHO_NEEDS_THESE_TURRETS"), 1);
}

TEST_F(Stores, AWriteThatFailsForAnotherReasonIsAnsweredAtOnceAndHoldsUpNothingAskedLater) {
    WriteStoreWithOneDamagedRow(File());
    Boot();
    GetStore().AddCount(&client, "TREASURER", 10, Reply("count on the damaged row"));
    GetStore().Flush();
    // Asked after the failed count, and it must succeed: an answered failure is not kept and so
    // does not stand in front of it.
    GetStore().WriteScore(&client, "level_12", 700, Reply("score"));
    GetStore().Flush();
    EXPECT_THAT(replies, ElementsAre("count on the damaged row failed", "score"));
    EXPECT_EQ(ReadBoard().value().at(0).Score, 700);
    EXPECT_EQ(CountWarnings("malformed"), 1);
    Restart();
    EXPECT_EQ(CountWarnings("Not written"), 0);
    EXPECT_FALSE(fs::exists(File().string() + ".unreadable")) << "no check of the whole file finds the damage";
}

TEST_F(Stores, AGameStartedWhileAnotherHoldsTheFileKnowsItsPlayer) {
    StoreDatabase theirs(File(), "quorvil", "housemate");
    theirs.Transact([&] {
        Boot();
        // Flushed inside the transaction, so that whatever the start asks of the store meets the
        // held file and not a free one.
        GetStore().Flush();
    });
    Provider().AddToLeaderBoards("level_12", 700, 2);
    EXPECT_TRUE(ReadBoard().value().at(0).Player);
}

TEST_F(Stores, AtTheEndWritesThatAnotherGameStillHoldsUpAreGivenUpWithAWarning) {
    Boot();
    StoreDatabase theirs(File(), "quorvil", "housemate");
    theirs.Transact([&] {
        Provider().AddToLeaderBoards("level_12", 700, 2);
        Provider().OpenAchievement("ONE_PUNCH");
        // A bound on real time, since what this test holds is how long the quit waits, and that wait is on real time.
        // Four times the wait is enough for the slowest machine, and far short of the longest wait between two tries,
        // so that a quit that left the kept writes to their usual tries, up to 30 s apart, fails.
        static_assert(4 * Store::MostWaitAtTheEnd < std::chrono::duration<float>(Store::MostSecondsBetweenTries));
        const auto quitting = std::chrono::steady_clock::now();
        // Still inside the other game's transaction, so the file is held for the whole of the
        // quit.
        Restart();
        EXPECT_LT(std::chrono::steady_clock::now() - quitting, 4 * Store::MostWaitAtTheEnd);
    });
    // Both writes stand in one warning, in the order asked.
    EXPECT_EQ(CountWarnings("the score 700 on level_12, the achievement ONE_PUNCH"), 1);
    Boot();
    // The housemate wrote nothing either, so an empty board shows that the given-up score did not
    // get in later.
    EXPECT_THAT(ReadBoard().value(), ElementsAre());
}

TEST_F(Stores, AStoreThatCannotTakeWritesSaysSoOnceAndIsLeftAsItIs) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    // A vector and not an array, as the last case is added only when the player is not root.
    std::vector<Case> cases = {
        {"a newer format",
         [](const fs::path& store) {
             // The byte of the header that names the format a writer must know. SQLite only reads one above its own.
             constexpr std::streamoff WritersFormat = 18;
             StoreDatabase(store, "quorvil", "housemate").Transact([] {});
             // SQLite's own formats are 1 and 2 here, so 3 is one above them. The stream is a
             // temporary, which puts the byte on disk when the statement ends.
             std::fstream(store, std::ios::in | std::ios::out | std::ios::binary).seekp(WritersFormat) << '\x03';
         }},
        {"another program's",
         [](const fs::path& store) {
             // A table called scores is not enough to make the file a store.
             Execute(store, "CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('Ann', 3)");
         }},
    };
    if (geteuid() != 0) {  // The modes of files do not hold root back.
        cases.push_back({"one only for reading", [](const fs::path& store) {
                             StoreDatabase(store, "quorvil", "housemate").Transact([] {});
                             fs::permissions(store, fs::perms(0444));
                         }});
    }
    for (const Case& c : cases) {
        const fs::path store = UseStoreIn(c.name);
        c.make(store);
        const std::string bytes = Files::Read(store);
        Boot();
        for (int again = 0; again < 2; ++again) {
            // A write and a read in each round make four requests in all, for one warning.
            Provider().AddToLeaderBoards("level_12", 700, 2);
            EXPECT_FALSE(ReadBoard()) << c.name;
        }
        EXPECT_EQ(CountWarnings(store.string()), 1) << c.name;
        EXPECT_TRUE(Files::Read(store) == bytes) << c.name;
    }
    EXPECT_EQ(CountKeptAside(PlayerFolder()), 0);
}

TEST_F(Stores, AStoreThatThePlayerMayOnlyReadSaysSoOnceAndIsLeftAsItIs) {
    const fs::path store = UseStoreIn("read only");
    StoreDatabase(store, "quorvil", "housemate").Transact([] {});
    fs::permissions(store, fs::perms(0444));
    const std::string bytes = Files::Read(store);
    // Uses StoreDatabase directly instead of booting a game, so the refusal is seen as the
    // exception itself and the warnings are taken by hand.
    const std::string seen = AsPlayer(
        [&] {
            StoreDatabase mine(store, "quorvil", "player");
            int refused = 0;
            for (int again = 0; again < 2; ++again) {
                try {
                    mine.Transact([&] { mine.WriteScore("level_12", 700); });
                } catch (const StoreRefused&) {
                    ++refused;
                }
            }
            // The warnings are joined with the same "; " that follows the count, and the pattern
            // below allows no semicolon within the last part. A second warning would therefore
            // fail the match, and so would none, for want of "readonly".
            return fmt::format("refused {}; {}", refused, fmt::join(mine.TakeWarnings(), "; "));
        },
        Owners::Kept);
    if (IsSkipped()) return;
    EXPECT_THAT(seen, MatchesRegex("refused 2; [^;]*readonly[^;]*")) << "refused twice, with one warning";
    EXPECT_TRUE(Files::Read(store) == bytes);
    EXPECT_EQ(CountKeptAside(PlayerFolder()), 0);
}

}  // namespace
}  // namespace Quorvil
