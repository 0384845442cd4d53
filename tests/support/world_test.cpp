/*
 * Gives each test a world over a temporary folder, which is deleted at the end. Log capture starts
 * before the first world does, and the destructor ends the world before it reports the errors that
 * no test has taken. What a test writes goes to the folder's own data directory, which each new
 * world lists ahead of the test data and the installed data. A test can also run a body in a child
 * process, as another user when the tests run as root, and gets its text back through a pipe.
 */
#include "support/world_test.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/platform/files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

fs::path MakeTemporaryFolder() {
    std::string path = fs::temp_directory_path() / "quorvil-test-XXXXXX";
    // The six X's are overwritten in place, so `path` then holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return path;
}

/// Owns no file that a test makes, and belongs to no group that could.
constexpr uid_t AnotherUser = 65534;

fs::path TestData(const std::vector<fs::path>& installed) {
    return installed.front().parent_path() / "test-data";
}

/// The checkout, and with it the game's data, may lie where only root can pass, as in /root. So a child that is to
/// run as another user is shown the data at `shown` in a mount namespace of its own. Gives the folders to read it
/// from, or nothing where no such namespace can be had.
std::optional<std::vector<fs::path>> ShowInstalledData(const fs::path& shown) {
    // Marking the mounts private keeps the binds below from spreading back to the parent's
    // namespace and outliving the child.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::nullopt;
    }
    const std::vector<fs::path> installed = Files::InstalledDataFolders();
    std::vector<fs::path> folders;
    for (const fs::path& folder : {installed[0], installed[1], TestData(installed)}) {
        // The last part of each name is kept, so the test data still lies beside the first folder,
        // where TestData looks for it.
        const fs::path target = shown / folder.filename();
        std::error_code error;
        const fs::path source = fs::canonical(folder, error);
        if (!error) fs::create_directories(target, error);
        if (error || mount(source.c_str(), target.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0) {
            return std::nullopt;
        }
        folders.push_back(target);
    }
    // The test data had to be mounted, but it is found from the first folder and does not belong
    // among the installed ones.
    folders.pop_back();
    return folders;
}

/// Why a process of the other user could not run a test's body with the game's data in `installed`, or nothing.
std::string WhyNotAnotherUser(const std::vector<fs::path>& installed) {
    // The groups go first, since after setuid the process may no longer change them.
    if (setgroups(0, nullptr) != 0 || setgid(AnotherUser) != 0 || setuid(AnotherUser) != 0) {
        return fmt::format("the tests cannot run as user {} here", AnotherUser);
    }
    for (const fs::path& folder : {installed[0], installed[1], TestData(installed)}) {
        if (access(folder.c_str(), R_OK | X_OK) != 0) {
            return fmt::format("user {} cannot read the game's data in {}", AnotherUser, folder.string());
        }
    }
    return "";
}

// The result only views `text`, so it must not outlive it.
auto Contains(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

WorldTest::WorldTest()
    : _folder(MakeTemporaryFolder()),
      _installed(Files::InstalledDataFolders()),
      _redirect([this](LogLevel level, std::string_view text) {
          _log.emplace_back(text);
          if (level == LogLevel::Warning) _warnings.emplace_back(text);
          if (level == LogLevel::Error) _errors.emplace_back(text);
      }) {
    Restart();
}

WorldTest::~WorldTest() {
    constexpr std::size_t MostErrorsShown = 10;

    // Comes before the errors are read, so that those logged as the world ends fail the test too.
    EndWorld();
    _errors.resize(std::min(_errors.size(), MostErrorsShown));
    for (const std::string& error : _errors) ADD_FAILURE() << "Logged error: " << error;
    // With an error code, a failed deletion does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
}

void WorldTest::Restart(std::uint64_t seed, bool editor) {
    std::vector<fs::path> folders = _installed;
    folders.insert(folders.begin(), {_folder / "data", TestData(_installed)});
    // The old world is destroyed before the new one is built; files already written stay for the
    // new one to read.
    _world.emplace(WorldOptions{folders, PlayerFolder(), seed, editor});
}

void WorldTest::Step(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) _world->Step(frameTime);
}

// The condition is tested before each frame, so one that already holds takes no step, and once
// more after the last. It may be called again after it has held, so it should change nothing.
bool WorldTest::StepUntil(const std::function<bool()>& done, float maxSeconds) {
    for (int frames = RoundToInt(maxSeconds / FrameTime); frames > 0 && !done(); --frames) Step();
    return done();
}

void WorldTest::WriteData(std::string_view path, std::string_view yaml) {
    const fs::path file = _folder / "data" / (std::string(path) + ".yaml");
    fs::create_directories(file.parent_path());
    std::ofstream(file) << yaml;
}

SceneObject& WorldTest::Spawn(std::string_view yaml) {
    // A new number for each object keeps a later one from overwriting the file of an earlier one.
    const std::string path = fmt::format("Spawned/Object{}", ++_spawned);
    WriteData(path, yaml);
    return Instantiate(Assets::Load<SceneObject>(path));
}

void WorldTest::LoadScene(std::string_view name, std::string_view yaml) {
    WriteData(fmt::format("Scenes/{}", name), yaml);
    Scenes::Load(std::string(name));
}

fs::path WorldTest::ClearPlayerFolder(bool linked) const {
    const fs::path moved = _folder / "moved-player";
    // On a link this removes only the link, so the folder it led to is removed separately.
    fs::remove_all(PlayerFolder());
    fs::remove_all(moved);
    fs::create_directories(linked ? moved : PlayerFolder());
    if (linked) fs::create_directory_symlink(moved, PlayerFolder());
    return linked ? moved : PlayerFolder();
}

int WorldTest::CountLogged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(_log, Contains(text)));
}

int WorldTest::CountWarnings(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(_warnings, Contains(text)));
}

// Takes all the errors that contain the text, and the destructor no longer reports them.
bool WorldTest::TakeError(std::string_view text) {
    return std::erase_if(_errors, Contains(text)) > 0;
}

// Only the returned text comes back: what the body changes in memory stays in the child, while its
// files remain.
std::string WorldTest::AsPlayer(const std::function<std::string()>& body, Owners owners) {
    const bool asRoot = geteuid() == 0;
    const auto give = [](const fs::path& name) {
        // A link is given away itself, not what it leads to.
        if (lchown(name.c_str(), AnotherUser, AnotherUser) != 0) {
            throw std::system_error(errno, std::generic_category(), "cannot give away " + name.string());
        }
    };
    if (asRoot && owners == Owners::GivenToThePlayer) {
        give(_folder);
        for (const auto& entry : fs::recursive_directory_iterator(_folder)) give(entry.path());
    } else if (asRoot) {
        // The test's own folder is private to its user, and the player must reach what is in it.
        fs::permissions(_folder, fs::perms::others_exec, fs::perm_options::add);
    }
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        close(channel[0]);
        // The first mark says whether the body ran. The child ends without the parent's clean-up.
        if (asRoot) _installed = ShowInstalledData(_folder / "installed").value_or(_installed);
        std::string said = asRoot ? WhyNotAnotherUser(_installed) : "";
        said = said.empty() ? "+" : "-" + said;
        if (said == "+") {
            try {
                said += body();
            } catch (const std::exception& failure) {
                // The mark is already in place, so a throwing body returns "threw: ..." as its
                // result and the exception does not unwind into the child's copy of the test.
                said += fmt::format("threw: {}", failure.what());
            }
        }
        // A pipe may take only part of a long text at once.
        for (std::string_view rest = said; !rest.empty();) {
            const ssize_t written = write(channel[1], rest.data(), rest.size());
            if (written <= 0) break;
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
        _exit(0);
    }
    // While the parent held its own copy of the writing end, the reads below would never come to
    // an end.
    close(channel[1]);
    std::string said;
    char block[4096];
    for (ssize_t count; (count = TEMP_FAILURE_RETRY(read(channel[0], block, sizeof block))) > 0;) {
        said.append(block, static_cast<std::size_t>(count));
    }
    close(channel[0]);
    int status = 0;
    // Waits only after reading everything, as a child with more text than the pipe holds would
    // otherwise block forever.
    waitpid(child, &status, 0);
    // Even an empty result arrives as "+", so nothing at all means that the child died early.
    if (said.empty()) {
        ADD_FAILURE() << "the child process ended with status " << status << " before it said anything";
        return "";
    }
    // GTEST_SKIP returns without a value, which this function cannot do, so a lambda takes that
    // return. The caller goes on and receives the reason as the text.
    if (said.front() == '-') [&] { GTEST_SKIP() << said.substr(1); }();
    return said.substr(1);
}

}  // namespace Engine
