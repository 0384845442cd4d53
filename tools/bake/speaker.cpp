/*
 * Speaks phrases one by one through flite, joins them into a single mono sound and runs the
 * treatment over the whole. The settings are checked when they are read, so that a bad one stops
 * the planning.
 */
#include "bake/speaker.h"

#include <fmt/format.h>

#include "bake/command.h"

namespace Bake {
namespace {

constexpr int SpeechRate = 22050;
constexpr float BreathSeconds = 0.15f;

}  // namespace

Speaker::Speaker(const SourceFile& file, const YAML::Node& node) {
    file.AllowKeys(node, {"Voice", "Pace", "Treatment"});
    _voice = file.Required<std::string>(node, "Voice");
    // Given a name that it does not know, flite quietly speaks with another voice.
    if (_voice != "slt" && _voice != "rms" && _voice != "awb" && _voice != "kal16") {
        file.Fail(node, "the voice must be slt, rms, awb or kal16");
    }
    _pace = file.Optional(node, "Pace", 1.0f);
    if (_pace <= 0) file.Fail(node, "the pace must be above 0");
    _treatment = file.Optional<std::string>(node, "Treatment");
}

Sound Speaker::Say(const std::vector<std::string>& phrases, const std::filesystem::path& scratch) const {
    const auto recording = scratch / "phrase.wav";
    // Stretch is the inverse of pace: a pace of 1.25 gives 0.8, which shortens the speech.
    const auto stretch = fmt::format("duration_stretch={}", 1 / _pace);
    Sound speech{.Rate = SpeechRate};
    float start = 0;
    for (const std::string& phrase : phrases) {
        Command{"flite", "-voice", _voice, "--setf", stretch, "-t", phrase, "-o", recording}.Run();
        Sound sound{.Rate = SpeechRate};
        // Normalises each phrase to a peak of -12 dB, which evens them out and leaves the
        // treatment some room.
        sound.Render(recording, "gain -n -12", scratch);
        speech.Mix(sound, start);
        // Counts from the end of all speech so far: after 2 seconds the next phrase starts at
        // 2.15.
        start = static_cast<float>(speech.Frames()) / SpeechRate + BreathSeconds;
    }
    // Treating the joined speech lets an echo run on through the breaths, and the added second
    // lets the last one fade.
    speech.Process("pad 0 1 " + _treatment, scratch);
    return speech;
}

std::string Speaker::Recipe() const {
    return fmt::format("{} {} {}", _voice, _pace, _treatment);
}

}  // namespace Bake
