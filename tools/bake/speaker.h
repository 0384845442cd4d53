#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/sound.h"
#include "bake/source_file.h"

namespace Bake {

/// A synthesised voice and its treatment.
class Speaker {
public:
    Speaker(const SourceFile& file, const YAML::Node& node);

    /// Says the phrases with a breath between them.
    Sound Say(const std::vector<std::string>& phrases, const std::filesystem::path& scratch) const;

    /// All that decides how this speaker sounds.
    std::string Recipe() const;

private:
    std::string _voice;
    float _pace = 1;  ///< Above 1 is faster.
    std::string _treatment;
};

}  // namespace Bake
