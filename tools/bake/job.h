#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Bake {

/// How one baked file is made.
struct Job {
    std::filesystem::path Output;  ///< Relative to the baked folder.
    std::string Origin;            ///< The source that an error message points at.
    std::string Recipe;            ///< All that the result depends on. Holds no absolute path and no time.
    std::string Group;             ///< The loudness group of a sound; empty for a picture.
    bool Loops = false;

    /// Writes `result` or throws. Runs on any thread, and may use the result's folder for files of its own.
    std::function<void(const std::filesystem::path& result)> Make;
};

using Jobs = std::vector<Job>;

}  // namespace Bake
