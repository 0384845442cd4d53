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

TEST_F(PlayerFiles, AReadThatCannotBeDoneSaysWhy) {
    for (const bool linked : {false, true}) {
        const fs::path folder = Folder(linked ? "linked" : "plain", linked);
        const fs::path pipe = folder / "preferences.yaml";
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        EXPECT_THAT([&] { Files::Read(pipe); }, ThrowsMessage<std::system_error>(testing::StrEq(fmt::format(
                                                    "cannot read {}, which is not a regular file", pipe.string()))));
    }
}

}  // namespace
}  // namespace Engine
