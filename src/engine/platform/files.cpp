#include "engine/platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>

#include <fmt/format.h>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

/// Links at the name are at most this deep, as the system has it.
constexpr int MostLinks = 40;

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", action, Named(path)));
}

/// A failure that its message says all about, where the error number's own words would mislead.
class FailureInOwnWords : public std::system_error {
public:
    FailureInOwnWords(int error, std::string message)
        : std::system_error(error, std::generic_category()), _message(std::move(message)) {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags, mode_t mode = 0666)
        : _number(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    ~Descriptor() {
        if (IsOpen()) close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

    /// False, with `errno` set, unless all of it has reached the disk.
    bool WriteAndSync(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t written = TEMP_FAILURE_RETRY(write(_number, content.data(), content.size()));
            if (written < 0) return false;
            content.remove_prefix(static_cast<std::size_t>(written));
        }
        return fsync(_number) == 0;
    }

private:
    int _number;
};

[[noreturn]] void RemoveAndFail(const fs::path& incomplete, const fs::path& path) {
    const int error = errno;
    unlink(incomplete.c_str());
    Fail("write", path, error);
}

/// Gives a new file the owner and group of the one that it replaces where the process may, so that one start as root
/// does not take the player's file away from them. Gives the permissions that it may then have: where it cannot stay
/// in the old file's group, its group has no more than all others, lest another group read what it could not.
mode_t TakeOwner(int descriptor, const struct stat& old, mode_t mode) {
    // A player may give a file of theirs to any group that they are in.
    if (fchown(descriptor, old.st_uid, old.st_gid) == 0 ||
        fchown(descriptor, static_cast<uid_t>(-1), old.st_gid) == 0) {
        return mode;
    }
    return (mode & ~S_IRWXG) | (mode & S_IRWXG & ((mode & S_IRWXO) << 3));
}

/// Makes a file where nothing stood, and never through a link planted at the name. With `like` it is open to its
/// writer alone until it has the permissions and, where it may, the owner of that file; without, it has what the
/// umask leaves. Closed, with `errno` set, if it cannot be made. `path` is for the message of a later failure.
Descriptor MakeNew(const fs::path& name, const struct stat* like, const fs::path& path) {
    Descriptor file(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, like ? 0600 : 0666);
    if (!file.IsOpen() || !like) return file;
    const mode_t mode = TakeOwner(file.Number(), *like, like->st_mode & static_cast<mode_t>(fs::perms::all));
    if (fchmod(file.Number(), mode) != 0) RemoveAndFail(name, path);
    return file;
}

/// Makes the file that a replacement of `file` is written into, beside it: at `<file>.tmp`, always the same name, so
/// that the next write clears away what a crash has left. Whatever stands there is only a name taken away: a link, a
/// second name of another file or a pipe is neither written into nor waited on. What cannot be taken away, such as a
/// folder or another user's file in a shared folder, is passed over for a fresh name, `<file>.tmp.1` and so on, so
/// that nothing planted there can hold up the write. Gives the file and its name.
std::pair<Descriptor, fs::path> MakeTemporary(const fs::path& file, const std::optional<struct stat>& old,
                                              const fs::path& path) {
    for (int passed = 0;; ++passed) {
        fs::path name = fmt::format("{}.tmp{}", file.string(), passed == 0 ? "" : fmt::format(".{}", passed));
        if (unlink(name.c_str()) != 0 && errno != ENOENT) {
            if (errno == EPERM || errno == EACCES || errno == EISDIR || errno == EBUSY) continue;
            Fail("write", name);
        }
        Descriptor made = MakeNew(name, old ? &*old : nullptr, path);
        if (made.IsOpen()) return {std::move(made), std::move(name)};
        if (errno != EEXIST) Fail("write", path);
    }
}

/// What a name leads to through the links at the name itself; those among its folders are left to the system. The
/// name itself where nothing stands. A link that leads nowhere fails, lest a file be made where a drive is not mounted.
fs::path FollowLinks(const fs::path& path, std::string_view action) {
    fs::path file = path;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (lstat(file.c_str(), &status) != 0) {
            if (links == 0) return file;
            Fail(action, path);
        }
        if (!S_ISLNK(status.st_mode)) return file;
        if (links == MostLinks) Fail(action, path, ELOOP);
        std::error_code error;
        const fs::path target = fs::read_symlink(file, error);
        if (error) Fail(action, path, error.value());
        file = file.parent_path() / target;
    }
}

/// What stands at a name, or nothing where nothing does.
std::optional<struct stat> StatusOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return status;
}

/// Makes the names in a folder survive a power cut, as far as its file system lets a folder be synced.
void SyncFolder(const fs::path& folder) {
    fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).Number());
}

/// From where the descriptor stands to the end. `path` is for the message of a failure.
std::string ReadRest(int descriptor, const fs::path& path) {
    std::string content;
    for (char block[1 << 16];;) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, block, sizeof block));
        if (count < 0) Fail("read", path);
        if (count == 0) return content;
        content.append(block, static_cast<std::size_t>(count));
    }
}

}  // namespace

std::string Named(const fs::path& path) {
    std::error_code notALink;
    const fs::path target = fs::read_symlink(path, notALink);
    return target.empty() ? path.string() : fmt::format("{} (a link to {})", path.string(), target.string());
}

std::string Read(const fs::path& path, struct stat* status) {
    // Not blocking, so that opening a pipe does not wait for a writer.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) Fail("read", path);
    struct stat found {};
    if (fstat(file.Number(), &found) != 0) Fail("read", path);
    if (!S_ISREG(found.st_mode)) {
        throw FailureInOwnWords(EINVAL, fmt::format("cannot read {}, which is not a regular file", Named(path)));
    }
    if (status) *status = found;
    return ReadRest(file.Number(), path);
}

bool Exists(const fs::path& path) {
    struct stat status {};
    // Where a folder on the way is a file, nothing can stand there.
    return lstat(path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::optional<fs::path> LinkThatLeadsNowhere(const fs::path& folder) {
    for (fs::path name = fs::absolute(folder); name.has_relative_path(); name = name.parent_path()) {
        struct stat status {};
        if (lstat(name.c_str(), &status) != 0) continue;
        if (!S_ISLNK(status.st_mode) || stat(name.c_str(), &status) == 0 || errno != ENOENT) return std::nullopt;
        return name;
    }
    return std::nullopt;
}

void Replace(const fs::path& path, std::string_view content) {
    // Through a link, the file that it leads to is replaced in its own folder, and the link stays.
    const fs::path file = FollowLinks(path, "write");
    const fs::path folder = fs::absolute(file).parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    // The system's words for a folder that is a link to a drive not mounted would be "File exists".
    if (const auto link = error ? LinkThatLeadsNowhere(folder) : std::nullopt) Fail("write", *link, ENOENT);
    if (error) Fail("write", path, error.value());

    const auto [temporary, aside] = MakeTemporary(file, StatusOf(file), path);
    if (!temporary.WriteAndSync(content) || rename(aside.c_str(), file.c_str()) != 0) RemoveAndFail(aside, path);
    SyncFolder(folder);
}

fs::path WriteNew(const fs::path& path, std::string_view content, const struct stat* like) {
    for (int taken = 0;; ++taken) {
        fs::path name = taken == 0 ? path : fs::path(fmt::format("{}.{}", path.string(), taken));
        const Descriptor file = MakeNew(name, like, name);
        if (!file.IsOpen() && errno == EEXIST) continue;
        if (!file.IsOpen()) Fail("write", name);
        if (!file.WriteAndSync(content)) RemoveAndFail(name, name);
        SyncFolder(fs::absolute(name).parent_path());
        return name;
    }
}

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    _takenByAnother = flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

std::string Reason(int error) {
    return std::generic_category().message(error);
}

std::optional<std::string> NotPlainFile(const struct stat& status) {
    if (S_ISLNK(status.st_mode)) return "it is a link";
    if (!S_ISREG(status.st_mode)) return "it is not a regular file";
    // A hard link leads to another's file as surely as a symbolic one.
    if (status.st_nlink > 1) return "it has other names";
    return std::nullopt;
}

// Not blocking, so that a pipe planted at the path cannot hold up the opening.
FileLock::FileLock(const fs::path& file)
    : _file(file), _descriptor(open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)) {
    if (!IsHeld()) {
        const int error = errno;
        _refusal = error == ELOOP ? "it is a link"
                   : error == EISDIR || error == ENXIO
                       ? "it is not a regular file"
                       : fmt::format("it cannot be opened for writing ({})", Reason(error));
        return;
    }
    struct stat status {};
    if (fstat(_descriptor, &status) != 0) {
        _refusal = "it is not a regular file";
    } else if (const auto notPlain = NotPlainFile(status)) {
        _refusal = *notPlain;
    } else if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) {
        return;
    } else if (errno == EWOULDBLOCK) {
        _takenByAnother = true;
    } else {
        _refusal = fmt::format("it cannot be locked ({})", Reason(errno));
    }
    close(std::exchange(_descriptor, -1));
}

FileLock::~FileLock() {
    if (IsHeld()) close(_descriptor);
}

fs::path FileLock::CopyAsideAndEmpty(const fs::path& aside) const {
    struct stat status {};
    if (fstat(_descriptor, &status) != 0) Fail("read", _file);
    // Nothing else reads through the descriptor, so it stands at the start.
    fs::path copy = WriteNew(aside, ReadRest(_descriptor, _file), &status);
    if (ftruncate(_descriptor, 0) != 0 || fsync(_descriptor) != 0) Fail("empty", _file);
    return copy;
}

std::vector<fs::path> InstalledDataFolders() {
    const fs::path shared = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / ENGINE_DATA_FOLDER;
    return {shared / "data", shared / "baked"};
}

fs::path UserDataFolder(std::string_view application) {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && fs::path(data).is_absolute()) return fs::path(data) / application;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : ".";
    }
    return fs::path(home) / ".local/share" / application;
}

}  // namespace Engine::Files
