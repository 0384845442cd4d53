#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// Throws if the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Makes missing folders. Throws if the file cannot be written in full.
void WriteFile(const std::filesystem::path& file, std::string_view content);

/// The files at any depth whose names match a shell pattern, sorted. A missing folder holds none.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, const char* pattern);

}  // namespace Bake
