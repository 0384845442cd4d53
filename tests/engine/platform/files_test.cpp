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
        const fs::path real = PlayerFolder() / name / "real";
        fs::create_directories(real);
        if (!linked) return real;
        const fs::path link = PlayerFolder() / name / "linked";
        fs::create_directory_symlink(real, link);
        return link;
    }

    static void Write(const fs::path& file, std::string_view text) { std::ofstream(file) << text; }
    static fs::perms Permissions(const fs::path& file) { return fs::status(file).permissions(); }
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

            if (c.planted == Planted::Folder) {
                EXPECT_THAT([&] { Files::Replace(save, "new\n"); },
                            ThrowsMessage<std::system_error>(HasSubstr(aside.string() + ": Is a directory")));
                EXPECT_EQ(Files::Read(save), "old\n") << name;
                EXPECT_EQ(Files::Read(aside / "kept"), "kept\n") << name;
                continue;
            }
            Files::Replace(save, "new\n");
            EXPECT_EQ(Files::Read(save), "new\n") << name;
            EXPECT_EQ(fs::symlink_status(save).type(), fs::file_type::regular) << name;
            EXPECT_EQ(Files::Read(victim), "the victim's\n") << name;
            EXPECT_FALSE(IsThere(nowhere)) << name;
            EXPECT_FALSE(IsThere(aside)) << name;
            if (reader >= 0) {
                char byte = 0;
                EXPECT_EQ(read(reader, &byte, 1), 0) << name;
                close(reader);
            }
        }
    }
}

TEST_F(PlayerFiles, NewContentKeepsThePermissionsOfTheOld) {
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
            const fs::path save = Folder(fmt::format("case-{}", ++number), linked) / "save.json";
            if (c.before) {
                Write(save, "old\n");
                fs::permissions(save, *c.before);
            }
            const mode_t umaskBefore = umask(c.umask);
            Files::Replace(save, "new\n");
            umask(umaskBefore);
            EXPECT_EQ(Permissions(save), c.after) << number;
            EXPECT_EQ(Files::Read(save), "new\n") << number;
        }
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
            fs::path target = *c.link ? fs::path(c.link) : synced / "save.json";
            if (c.twice) {
                fs::create_symlink(target, synced / "between");
                target = synced / "between";
            }
            fs::create_symlink(target, folder / "save.json");

            Files::Replace(folder / "save.json", "new\n");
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
    for (const fs::path& nowhere : {unmounted / "save.json", unmounted / "quorvil" / "save.json"}) {
        fs::create_directories(unmounted);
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
        EXPECT_THAT([&] { Files::Read(pipe); }, ThrowsMessage<std::system_error>(testing::StrEq(fmt::format(
                                                    "cannot read {}, which is not a regular file", pipe.string()))));

        const fs::path link = folder / "save.json";
        const fs::path nowhere = folder / "unmounted" / "save.json";
        fs::create_symlink(nowhere, link);
        EXPECT_TRUE(Files::Exists(link));
        EXPECT_FALSE(Files::Exists(nowhere));
        EXPECT_THAT([&] { Files::Read(link); },
                    ThrowsMessage<std::system_error>(testing::StrEq(fmt::format(
                        "cannot read {} (a link to {}): No such file or directory", link.string(), nowhere.string()))));
    }
}

}  // namespace
}  // namespace Engine
