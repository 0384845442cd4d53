/*
 * Makes a uniquely named folder under the system's temporary directory, for its owner's lifetime.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Quorvil::Autoplay {

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string path = std::filesystem::temp_directory_path() / "quorvil-XXXXXX";
        // Overwrites the X's in place, so path then holds the real name.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
        _path = path;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // Removal errors are dropped, because a destructor must not throw.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Quorvil::Autoplay
