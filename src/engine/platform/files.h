#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Failures throw std::system_error, whose message has the path, what a link there leads to, and the reason.
namespace Engine::Files {

/// The path as the messages of failures name it: with what it leads to, where it is a link.
std::string Named(const std::filesystem::path& path);

/// Refuses anything but a regular file, so that a pipe planted at the path cannot hold up the game. Gives the file's
/// status through `status`, if asked, for a copy of it.
std::string Read(const std::filesystem::path& path, struct stat* status = nullptr);

/// Whether anything stands at the name. A link that leads nowhere counts, and so does a name that cannot be looked at,
/// so that reading it fails and says why rather than pass for a first start.
bool Exists(const std::filesystem::path& path);

/// The folder, or the nearest of those that hold it, where it is a link that leads nowhere, such as to a drive that is
/// not mounted. Nothing where the first of them that stands is anything else.
std::optional<std::filesystem::path> LinkThatLeadsNowhere(const std::filesystem::path& folder);

/// Replaces a file's content so that a crash at any moment leaves the old content or the new: writes beside it, syncs
/// and renames. The new content has the old one's permissions, and its owner and group where the process may give
/// them; where it may not, the new file's group may do no more than all others. Makes the folder if needed. At a link,
/// the file that it leads to is replaced in its own folder, and one that leads nowhere fails. At a file with other
/// names (hard links), only this name gets the new content and the others keep the old, since nothing tells whose they
/// are. A file has one writer at a time; see `FolderLock`.
void Replace(const std::filesystem::path& path, std::string_view content);

/// Writes a file under `path`, or under that name followed by ".1", ".2", ... when it is taken, and syncs it and its
/// folder. Gives the name used. With `like`, the status of a file that it copies, it has that file's permissions
/// whatever the umask, and its owner and group where the process may give them, else a group that may do no more than
/// all others: a copy of a private file stays private.
std::filesystem::path WriteNew(const std::filesystem::path& path, std::string_view content,
                               const struct stat* like = nullptr);

/// The system's words for an error number, as a message gives the reason for a failure.
std::string Reason(int error);

/// Why a file of this status, as `lstat` or `fstat` gives it, is not a regular file under one name, which alone the
/// game may take for its own; worded for the log, such as "it has other names".
std::optional<std::string> NotPlainFile(const struct stat& status);

/// Claims a folder against other processes that ask for the same, until it is destroyed or its process ends in any way.
class FolderLock {
public:
    /// Makes the folder if needed. One that cannot be made or locked counts as free, and is left for a write to report.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    bool IsTakenByAnother() const { return _takenByAnother; }

private:
    int _descriptor = -1;
    bool _takenByAnother = false;
};

/// Claims a regular file that stands at a path against other processes that ask for the same, without waiting, until
/// it is destroyed or its process ends in any way. Those who open the file without asking, SQLite among them, are not
/// held back.
class FileLock {
public:
    /// A link is not followed. A path that is a link or anything but a regular file, a file with other names (hard
    /// links), or one that cannot be opened for writing or locked, is not held.
    explicit FileLock(const std::filesystem::path& file);
    FileLock(const FileLock&) = delete;
    ~FileLock();

    bool IsHeld() const { return _descriptor >= 0; }
    bool IsTakenByAnother() const { return _takenByAnother; }
    /// Why the file is not held, worded for the log, such as "it is a link". Empty while it is held or taken.
    const std::string& Refusal() const { return _refusal; }

    /// Copies the held file as `WriteNew` does, with the held file's mode, then empties it, so that a power cut at any
    /// moment leaves its content in one of the two. The copy is read from the held file, whatever its path now names.
    /// Gives the copy's name.
    std::filesystem::path CopyAsideAndEmpty(const std::filesystem::path& aside) const;

private:
    std::filesystem::path _file;
    int _descriptor;
    bool _takenByAnother = false;
    std::string _refusal;
};

/// The authored and the baked data that belong to the running executable.
std::vector<std::filesystem::path> InstalledDataFolders();

/// An application's folder under $XDG_DATA_HOME.
std::filesystem::path UserDataFolder(std::string_view application);

}  // namespace Engine::Files
