/*
 * Does simple arithmetic on samples in memory and leaves synthesis, effects and encoding to sox,
 * with raw files in between. These have fixed names in the scratch folder, so sounds worked on at
 * the same time need folders of their own. Save uses the folder of its result as scratch.
 */
#include "bake/sound.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bake/command.h"
#include "bake/files.h"

namespace fs = std::filesystem;

namespace Bake {
namespace {

/// Fixed random numbers and no dither, so that every run gives the same bytes.
Command Sox() {
    return {"sox", "-R", "-D", "-V1"};
}

std::string RawFormat(const Sound& sound) {
    return fmt::format("-t f32 -r {} -c {}", sound.Rate, sound.Channels);
}

fs::path SaveRaw(const Sound& sound, const fs::path& scratch) {
    fs::path file = scratch / "input.raw";
    WriteFile(file, {reinterpret_cast<const char*>(sound.Samples.data()), sound.Samples.size() * sizeof(float)});
    return file;
}

void RunInto(Sound& sound, Command& sox, const std::string& effects, const fs::path& scratch) {
    const fs::path file = scratch / "output.raw";
    // Sox expects the effects after the output file. Asking for the sound's own format lets
    // LoadRaw take the bytes as they are.
    sox.AddWords(RawFormat(sound)).Add({file}).AddWords(effects).Run();
    sound.LoadRaw(file);
}

}  // namespace

float FromDecibels(float decibels) {
    // Decibels of amplitude, not of power: -20 gives 0.1.
    return std::pow(10.0f, decibels / 20);
}

float Sound::Peak() const {
    float peak = 0;
    for (float sample : Samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Sound::Scale(float factor) {
    for (float& sample : Samples) sample *= factor;
}

void Sound::Mix(const Sound& other, float startSeconds) {
    // Counts samples, not frames: half a second of stereo at 44100 Hz is 22050 * 2 = 44100.
    const size_t start = FramesIn(startSeconds) * Channels;
    // The maximum keeps a short addition from cutting the mix; new samples start at 0, ready to be
    // added to.
    Samples.resize(std::max(Samples.size(), start + other.Samples.size()));
    for (size_t i = 0; i < other.Samples.size(); ++i) Samples[start + i] += other.Samples[i];
}

void Sound::LoadRaw(const fs::path& file) {
    const std::string bytes = ReadFile(file);
    Samples.resize(bytes.size() / sizeof(float));
    if (Samples.empty()) throw std::runtime_error("the sound is empty");
    std::memcpy(Samples.data(), bytes.data(), Samples.size() * sizeof(float));
}

void Sound::Render(const std::string& input, const std::string& effects, const fs::path& scratch) {
    Command sox = Sox();
    // Without an input file sox has no rate to go by. A recording brings its own and is converted
    // to this sound's format on output.
    if (input == "-n") sox.Add({"-r", std::to_string(Rate)});
    RunInto(*this, sox.Add({input}), effects, scratch);
}

void Sound::Process(const std::string& effects, const fs::path& scratch) {
    RunInto(*this, Sox().AddWords(RawFormat(*this)).Add({SaveRaw(*this, scratch)}), effects, scratch);
}

void Sound::Save(const fs::path& file) const {
    // For Vorbis -C sets the quality; for WAV -b sets the bits per sample.
    const char* encoding = file.extension() == ".ogg" ? "-C 4" : "-b 16";
    Sox().AddWords(RawFormat(*this)).Add({SaveRaw(*this, file.parent_path())}).AddWords(encoding).Add({file}).Run();
}

}  // namespace Bake
