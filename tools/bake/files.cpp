/*
 * Reads and writes whole files byte for byte, and finds source files in an order that is the same
 * on each run.
 */
#include "bake/files.h"

#include <fnmatch.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace Bake {

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void WriteFile(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream << content;
    // Closing flushes the buffer, so that a full disk shows in the check below.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> FindFiles(const fs::path& folder, const char* pattern) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Compares the bare name, not the path. FNM_PERIOD keeps "*.svg" from matching a hidden
        // ".tree.svg".
        const bool matches = fnmatch(pattern, entry.path().filename().c_str(), FNM_PERIOD) == 0;
        if (matches && entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration comes in no set order.
    std::ranges::sort(files);
    return files;
}

}  // namespace Bake
