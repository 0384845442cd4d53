/*
 * Checks how files are replaced, copied and read on a real file system, with links, pipes, foreign
 * owners and narrow permissions in the way. Replace is expected to write the new content under a
 * temporary name beside the file and then to put it in the file's place. The cases therefore look
 * at what stood at that name, at what is left behind, and at the mode and owner of the result.
 * Folder gives a case its own place, and many cases run twice, once through a linked folder.
 * AsPlayer runs a part as the player where root's rights would hide the outcome.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include <gmock/gmock.h>

#include "support/world_test.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PlayerFiles : public WorldTest {
protected:
    /// A fresh folder of its own for a case, reached through a link to it when `linked`, as a data folder moved to
    /// another disk is.
    fs::path Folder(std::string_view name, bool linked) const {
        // The real folder and the link sit side by side, so ".." leads to the same place from
        // either. A name can be used once with a link, as making it again would fail.
        const fs::path real = PlayerFolder() / name / "real";
        fs::create_directories(real);
        if (!linked) return real;
        const fs::path link = PlayerFolder() / name / "linked";
        fs::create_directory_symlink(real, link);
        return link;
    }

    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the next line of a test runs. It follows links and empties a file that exists.
    static void Write(const fs::path& file, std::string_view text) { std::ofstream(file) << text; }
    static fs::perms Permissions(const fs::path& file) { return fs::status(file).permissions(); }
    // Looks at the name itself, so a link that leads nowhere still counts. Asking fs::exists about
    // the path would follow the link and say no.
    static bool IsThere(const fs::path& name) { return fs::exists(fs::symlink_status(name)); }
};

TEST_F(PlayerFiles, WhatStandsAtTheTemporaryNameIsNeitherWrittenThroughNorWaitedOn) {
    enum class Planted { Link, HardLink, LinkToNothing, Pipe, Folder };
    const struct {
        const char* name;
        Planted planted;
    } cases[] = {
        {"link", Planted::Link}, {"hard-link", Planted::HardLink}, {"link-to-nothing", Planted::LinkToNothing},
        {"pipe", Planted::Pipe}, {"folder", Planted::Folder},
    };
    for (const bool linked : {false, true}) {
        for (const auto& c : cases) {
            const std::string name = fmt::format("{}{}", c.name, linked ? "-in-a-linked-folder" : "");
            const fs::path folder = Folder(name, linked);
            const fs::path save = folder / "save.json";
            const fs::path aside = folder / "save.json.tmp";
            // The victim and the missing target lie outside the save's folder, so a change to
            // either can come only through what is planted.
            const fs::path victim = PlayerFolder() / name / "victim";
            const fs::path nowhere = PlayerFolder() / name / "nowhere";
            Write(save, "old\n");
            Write(victim, "the victim's\n");
            int reader = -1;
            switch (c.planted) {
                case Planted::Link: fs::create_symlink(victim, aside); break;
                case Planted::HardLink: fs::create_hard_link(victim, aside); break;
                case Planted::LinkToNothing: fs::create_symlink(nowhere, aside); break;
                case Planted::Pipe:
                    ASSERT_EQ(mkfifo(aside.c_str(), 0600), 0);
                    // Held open, so that a write into the pipe fails the test rather than hang it.
                    reader = open(aside.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                    break;
                case Planted::Folder:
                    fs::create_directories(aside);
                    Write(aside / "kept", "kept\n");
                    break;
            }

            Files::Replace(save, "new\n");
            EXPECT_EQ(Files::Read(save), "new\n") << name;
            // Had the planted link or pipe itself been moved onto the save's name, the type would
            // give it away.
            EXPECT_EQ(fs::symlink_status(save).type(), fs::file_type::regular) << name;
            EXPECT_EQ(Files::Read(victim), "the victim's\n") << name;
            EXPECT_FALSE(IsThere(nowhere)) << name;
            // Even where the first name was taken and a second one was needed, no temporary file
            // may remain.
            EXPECT_FALSE(IsThere(aside.string() + ".1")) << name;
            if (c.planted == Planted::Folder) {
                // Passed over for another name, and what it holds is kept.
                EXPECT_EQ(Files::Read(aside / "kept"), "kept\n") << name;
                continue;
            }
            EXPECT_FALSE(IsThere(aside)) << name;
            if (reader >= 0) {
                char byte = 0;
                // A result of 0 means end of file: the pipe is empty and has no writer. A byte
                // written into it would give 1.
                EXPECT_EQ(read(reader, &byte, 1), 0) << name;
                close(reader);
            }
        }
    }
}

TEST_F(PlayerFiles, NewContentKeepsThePermissionsOfTheOld) {
    // The umask must not narrow an existing mode: 0664 under 022 would shrink to 0644, and 0640
    // under 077 to 0600, if the mode were merely asked for at creation. With no old file, 0666
    // less the umask gives 0644 or 0600.
    const struct {
        std::optional<fs::perms> before;
        mode_t umask;
        fs::perms after;
    } cases[] = {
        {fs::perms(0600), 022, fs::perms(0600)},
        {fs::perms(0640), 077, fs::perms(0640)},
        {fs::perms(0664), 022, fs::perms(0664)},
        {std::nullopt, 022, fs::perms(0644)},  // A first save, as any new file.
        {std::nullopt, 077, fs::perms(0600)},
    };
    int number = 0;
    for (const bool linked : {false, true}) {
        for (const auto& c : cases) {
            // The number runs on through both rounds, so no two cases share a folder.
            const fs::path save = Folder(fmt::format("case-{}", ++number), linked) / "save.json";
            if (c.before) {
                Write(save, "old\n");
                fs::permissions(save, *c.before);
            }
            // The umask belongs to the whole process, so it is put back straight after the call,
            // before the checks.
            const mode_t umaskBefore = umask(c.umask);
            Files::Replace(save, "new\n");
            umask(umaskBefore);
            EXPECT_EQ(Permissions(save), c.after) << number;
            EXPECT_EQ(Files::Read(save), "new\n") << number;
        }
    }
}

TEST_F(PlayerFiles, TheNewFileHasTheOwnerOfTheOldWhereTheProcessMayGiveIt) {
    const bool asRoot = geteuid() == 0;
    for (const bool linked : {false, true}) {
        const fs::path own = Folder(linked ? "own-linked" : "own", linked) / "save.json";
        const fs::path theirs = Folder(linked ? "theirs-linked" : "theirs", linked) / "save.json";
        // One start as root: the player's file stays the player's.
        if (asRoot) {
            const fs::path save = Folder(linked ? "root-linked" : "root", linked) / "save.json";
            Write(save, "old\n");
            fs::permissions(save, fs::perms(0600));
            // Owner and group get different numbers, so that a mix-up of the two would show.
            ASSERT_EQ(chown(save.c_str(), 4242, 4243), 0);
            Files::Replace(save, "new\n");
            struct stat status {};
            ASSERT_EQ(stat(save.c_str(), &status), 0);
            EXPECT_EQ(fmt::format("{}:{} {:o}", status.st_uid, status.st_gid, status.st_mode & 0777), "4242:4243 600")
                << linked;
        }

        // Where the player may not give it, the new file is theirs, and its group may do no more than all others.
        for (const fs::path& save : {own, theirs}) {
            Write(save, "old\n");
            fs::permissions(save, fs::perms(0640));
            // Making and renaming files needs write access to the folder, which the player would
            // otherwise lack where root made it.
            fs::permissions(fs::canonical(save.parent_path()), fs::perms::all);
        }
        // As root, the test hands one file to the user that AsPlayer runs as and leaves the other
        // to root. Without root there is no second owner to set up, so the other file is skipped
        // below.
        if (asRoot) {
            ASSERT_EQ(chown(own.c_str(), 65534, 65534), 0);
        }
        const std::string seen = AsPlayer(
            [&] {
                std::string seen;
                for (const fs::path& save : {own, theirs}) {
                    if (!asRoot && save == theirs) continue;
                    Files::Replace(save, "new\n");
                    struct stat status {};
                    if (stat(save.c_str(), &status) != 0) return std::string("gone");
                    seen += fmt::format("{:o}{} ", status.st_mode & 0777, status.st_uid == getuid() ? " mine" : "");
                }
                return seen;
            },
            Owners::Kept);
        if (IsSkipped()) return;
        // The player's own file keeps 640. On root's file the group's 4 is cut to the others' 0,
        // which gives 600, because the file now belongs to the player's group.
        EXPECT_EQ(seen, asRoot ? "640 mine 600 mine " : "640 mine ") << linked;
    }
}

TEST_F(PlayerFiles, ACopyHasTheOwnerOfItsFileWhereTheProcessMayGiveIt) {
    // Read fills in the status of the file, WriteNew gets it along with the content, and the same
    // variable then receives the status of the copy for the report.
    const auto copy = [](const fs::path& file) {
        struct stat status {};
        const std::string content = Files::Read(file, &status);
        const fs::path made = Files::WriteNew(file.string() + ".unreadable", content, &status);
        if (stat(made.c_str(), &status) != 0) return std::string("gone");
        return fmt::format("{}:{} {:o}", status.st_uid == getuid() ? "mine" : std::to_string(status.st_uid),
                           status.st_gid == getgid() ? "mine" : std::to_string(status.st_gid), status.st_mode & 0777);
    };
    const fs::path save = Folder("copied", true) / "save.json";
    Write(save, "old\n");
    fs::permissions(fs::canonical(save.parent_path()), fs::perms::all);
    if (geteuid() == 0) {
        fs::permissions(save, fs::perms(0640));
        ASSERT_EQ(chown(save.c_str(), 4242, 4243), 0);
        EXPECT_EQ(copy(save), "4242:4243 640");
        // This frees the name for the second copy. The file then goes back to root, so that to the
        // player it is another's.
        fs::remove(save.string() + ".unreadable");
        ASSERT_EQ(chown(save.c_str(), 0, 0), 0);
    }
    // Another's file that the player may read: the copy is the player's, and its group may do no more than all others.
    fs::permissions(save, fs::perms(0664));
    const std::string seen = AsPlayer([&] { return copy(save); }, Owners::Kept);
    if (IsSkipped()) return;
    // Others may only read, so the group's 6 is cut to 4 and 664 becomes 644. Without root the
    // file is the player's own, and its mode stays whole.
    EXPECT_EQ(seen, geteuid() == 0 ? "mine:mine 644" : "mine:mine 664");
}

// The first three temporary names are taken, by a file, a link and a folder of user 4242. The
// sticky bit keeps the player from removing them, so Replace has to go on to the next name,
// ".tmp.3", and that one must be gone once the new content is in place.
TEST_F(PlayerFiles, WhatAnotherUserPlantsBesideALinkedSaveInASharedFolderHoldsNothingUp) {
    if (geteuid() != 0) GTEST_SKIP() << "needs users other than the player";
    for (const bool linked : {false, true}) {
        // A folder that all may write to and none may take another's names from, as /tmp.
        const fs::path shared = Folder(linked ? "shared-linked" : "shared", linked);
        fs::permissions(fs::canonical(shared), fs::perms(01777));
        const fs::path target = shared / "mysave.json";
        const fs::path victim = shared / "victim";
        const fs::path link = Folder(linked ? "player-linked" : "player", linked) / "save.json";
        Write(target, "old\n");
        Write(victim, "the victim's\n");
        Write(target.string() + ".tmp", "");
        fs::create_symlink(victim, target.string() + ".tmp.1");
        fs::create_directory(target.string() + ".tmp.2");
        fs::create_symlink(target, link);
        for (const char* name : {"mysave.json.tmp", "mysave.json.tmp.1", "mysave.json.tmp.2", "victim"}) {
            // For the link, lchown changes the owner of the link itself, where chown would follow
            // it to the victim.
            ASSERT_EQ(lchown((shared / name).c_str(), 4242, 4242), 0);
        }
        // In a sticky folder a name can be replaced by its owner, the folder's owner or root. The
        // player must own the target for the new file to take its place.
        ASSERT_EQ(chown(target.c_str(), 65534, 65534), 0);

        const std::string seen = AsPlayer(
            [&] {
                Files::Replace(link, "new\n");
                return Files::Read(target);
            },
            Owners::Kept);
        if (IsSkipped()) return;
        EXPECT_EQ(seen, "new\n") << linked;
        EXPECT_EQ(Files::Read(target.string() + ".tmp"), "") << linked;
        EXPECT_EQ(Files::Read(victim), "the victim's\n") << linked;
        EXPECT_EQ(fs::read_symlink(target.string() + ".tmp.1"), victim) << linked;
        EXPECT_FALSE(IsThere(target.string() + ".tmp.3")) << linked;
        EXPECT_EQ(fs::read_symlink(link), target) << linked;
    }
}

TEST_F(PlayerFiles, ThroughALinkTheFileThatItLeadsToIsReplacedInItsOwnFolder) {
    const struct {
        const char* name;
        const char* link;  ///< Where "save.json" leads, from its folder; "" for the path of "synced/save.json".
        bool twice;        ///< Through a second link in between.
    } cases[] = {
        {"absolute", "", false},
        {"relative", "../synced/save.json", false},
        {"through-another-link", "", true},
    };
    for (const bool linked : {false, true}) {
        for (const auto& c : cases) {
            const std::string name = fmt::format("{}{}", c.name, linked ? "-in-a-linked-folder" : "");
            const fs::path folder = Folder(name, linked);
            const fs::path synced = PlayerFolder() / name / "synced";
            fs::create_directories(synced);
            Write(synced / "save.json", "old\n");
            fs::permissions(synced / "save.json", fs::perms(0600));
            // A relative link is resolved from the folder that really holds it, so "../synced" is
            // found beside "real" even when the save is reached through "linked".
            fs::path target = *c.link ? fs::path(c.link) : synced / "save.json";
            // The chain now runs from the save's name to "between" and on to the file in "synced",
            // and just the last of the three may change.
            if (c.twice) {
                fs::create_symlink(target, synced / "between");
                target = synced / "between";
            }
            fs::create_symlink(target, folder / "save.json");

            Files::Replace(folder / "save.json", "new\n");
            // The link must still hold the text it was made with. A new file moved onto the link's
            // own name would have taken its place and left the synced file old.
            EXPECT_EQ(fs::read_symlink(folder / "save.json"), target) << name;
            EXPECT_EQ(Files::Read(synced / "save.json"), "new\n") << name;
            EXPECT_EQ(fs::symlink_status(synced / "save.json").type(), fs::file_type::regular) << name;
            EXPECT_EQ(Permissions(synced / "save.json"), fs::perms(0600)) << name;
            EXPECT_FALSE(IsThere(folder / "save.json.tmp") || IsThere(synced / "save.json.tmp")) << name;
        }
    }

    // A drive that is not mounted: nothing is made where it would be.
    const fs::path folder = Folder("to-nothing", true);
    const fs::path unmounted = PlayerFolder() / "to-nothing" / "drive";
    // In the first round the folder that the link leads into exists and is empty, so a file could
    // be made there. In the second, a folder on the way is missing too. Both must fail alike.
    for (const fs::path& nowhere : {unmounted / "save.json", unmounted / "quorvil" / "save.json"}) {
        fs::create_directories(unmounted);
        // Removes the link of the round before, not what it leads to, so that the next one can be
        // made. In the first round there is nothing to remove, which is no error.
        fs::remove(folder / "save.json");
        fs::create_symlink(nowhere, folder / "save.json");
        EXPECT_THAT(
            [&] { Files::Replace(folder / "save.json", "new\n"); },
            ThrowsMessage<std::system_error>(HasSubstr(fmt::format(
                "{} (a link to {}): No such file or directory", (folder / "save.json").string(), nowhere.string()))));
        EXPECT_TRUE(fs::is_symlink(folder / "save.json"));
        EXPECT_TRUE(fs::is_empty(unmounted)) << nowhere;
    }
}

TEST_F(PlayerFiles, OfAFileWithOtherNamesOnlyThisNameGetsTheNewContent) {
    for (const bool linked : {false, true}) {
        const fs::path folder = Folder(linked ? "linked" : "plain", linked);
        Write(folder / "save.json", "old\n");
        // Both names lead to one file. A new file put at one name leaves the other with the old
        // content, while writing in place would change what both show.
        fs::create_hard_link(folder / "save.json", folder / "backup.json");
        Files::Replace(folder / "save.json", "new\n");
        EXPECT_EQ(Files::Read(folder / "save.json"), "new\n");
        EXPECT_EQ(Files::Read(folder / "backup.json"), "old\n");
    }
}

TEST_F(PlayerFiles, AReadThatCannotBeDoneSaysWhy) {
    for (const bool linked : {false, true}) {
        const fs::path folder = Folder(linked ? "linked" : "plain", linked);
        const fs::path pipe = folder / "preferences.yaml";
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        // No writer has the pipe open, so a plain open for reading would wait for one, and the
        // read has to fail instead. The message gives the path as the caller wrote it, not
        // resolved through the linked folder.
        EXPECT_THAT([&] { Files::Read(pipe); }, ThrowsMessage<std::system_error>(testing::StrEq(fmt::format(
                                                    "cannot read {}, which is not a regular file", pipe.string()))));

        const fs::path link = folder / "save.json";
        const fs::path nowhere = folder / "unmounted" / "save.json";
        fs::create_symlink(nowhere, link);
        // A link that leads nowhere counts as existing, though its target does not, so a caller
        // can tell a save that is out of reach from one that was never made.
        EXPECT_TRUE(Files::Exists(link));
        EXPECT_FALSE(Files::Exists(nowhere));
        EXPECT_THAT([&] { Files::Read(link); },
                    ThrowsMessage<std::system_error>(testing::StrEq(fmt::format(
                        "cannot read {} (a link to {}): No such file or directory", link.string(), nowhere.string()))));
    }
}

}  // namespace
}  // namespace Engine
