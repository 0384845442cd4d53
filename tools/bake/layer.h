#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/sound.h"
#include "bake/source_file.h"

namespace Bake {

/// One ingredient of an effect, written as a row: [starts, length, gain, envelope, wave, sox effects].
class Layer {
public:
    Layer(const SourceFile& file, const YAML::Node& row);

    void MixInto(Sound& mix, const std::filesystem::path& scratch) const;

private:
    std::vector<float> _starts;  ///< Seconds; the layer sounds once at each.
    float _gain = 0;             ///< Of the layer's peak, in decibels.
    float (*_envelope)(float progress) = nullptr;
    std::string _chain;
};

}  // namespace Bake
