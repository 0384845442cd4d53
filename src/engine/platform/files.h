#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Failures throw std::system_error, whose message has the path and the reason.
namespace Engine::Files {

std::string Read(const std::filesystem::path& path);

/// Replaces a file's content so that a crash at any moment leaves the old content or the new: writes beside it, syncs
/// and renames. Makes the folder if needed. A file has one writer at a time; see `FolderLock`.
void Replace(const std::filesystem::path& path, std::string_view content);

/// Writes a file under `path`, or under that name followed by ".1", ".2", ... when it is taken, and syncs it and its
/// folder. Gives the name used.
std::filesystem::path WriteNew(const std::filesystem::path& path, std::string_view content);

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

/// The authored and the baked data that belong to the running executable.
std::vector<std::filesystem::path> InstalledDataFolders();

/// An application's folder under $XDG_DATA_HOME.
std::filesystem::path UserDataFolder(std::string_view application);

}  // namespace Engine::Files
