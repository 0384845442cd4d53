#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

float FromDecibels(float decibels);

/// Audio in memory. It travels to and from other programs as headerless 32-bit floats.
struct Sound {
    int Rate = 44100;
    int Channels = 1;
    std::vector<float> Samples;  ///< Interleaved; full scale is 1.

    size_t Frames() const { return Samples.size() / Channels; }
    size_t FramesIn(float seconds) const { return static_cast<size_t>(std::lround(seconds * Rate)); }
    float Peak() const;
    void Scale(float factor);

    /// Adds a sound of the same format, growing to hold it.
    void Mix(const Sound& other, float startSeconds);

    /// Replaces the samples with those of a headerless file in this sound's format.
    void LoadRaw(const std::filesystem::path& file);

    /// Replaces the samples with what sox makes of an input (a file, or "-n" for none) through a chain of effects.
    void Render(const std::string& input, const std::string& effects, const std::filesystem::path& scratch);

    /// Passes the samples through a chain of sox effects.
    void Process(const std::string& effects, const std::filesystem::path& scratch);

    /// Writes 16-bit WAV or Ogg Vorbis, as the extension says.
    void Save(const std::filesystem::path& file) const;
};

}  // namespace Bake
