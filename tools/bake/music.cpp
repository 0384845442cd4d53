#include <fmt/format.h>

#include "bake/command.h"
#include "bake/editing.h"
#include "bake/files.h"
#include "bake/loudness.h"
#include "bake/plan.h"

namespace fs = std::filesystem;

namespace Bake {
namespace {

constexpr const char* MusicGroup = "Music";

// The empty command file keeps the user's own settings out. Loading only the instruments played saves seconds a piece.
constexpr const char* Synthesiser =
    "-n -i -q -f /dev/null -g 0.3 -T raw -O float -o synth.dynamic-sample-loading=1 -o synth.reverb.room-size=0.7 "
    "-o synth.reverb.damp=0.4 -o synth.reverb.width=0.9 -o synth.reverb.level=0.7";

void Compile(const fs::path& score, const fs::path& midi) {
    // A bar that does not add up is only a warning to abc2midi, but it puts a voice out of step for good.
    const std::string printed = Command{"abc2midi", score, "-o", midi}.Run();
    if (printed.find("Warning") != std::string::npos || printed.find("Error") != std::string::npos) {
        throw std::runtime_error(printed);
    }
}

Sound Perform(const fs::path& score, const fs::path& soundFont, const fs::path& scratch) {
    const fs::path midi = scratch / "score.mid", recording = scratch / "score.raw";
    Compile(score, midi);
    Sound sound{.Channels = 2};
    Command{"fluidsynth", "-r", std::to_string(sound.Rate), "-F", recording}
        .AddWords(Synthesiser)
        .Add({soundFont, midi})
        .Run();
    sound.LoadRaw(recording);
    return sound;
}

}  // namespace

void PlanMusic(const Sources& sources, Jobs& jobs) {
    for (const fs::path& score : FindFiles(sources.Data / "Audio/Music", "*.abc")) {
        const float loudness = sources.LoudnessOf(MusicGroup, score);
        const auto make = [score, loudness, soundFont = sources.SoundFont](const fs::path& result) {
            Sound sound = Perform(score, soundFont, result.parent_path());
            FinishTail(sound);
            SetLoudness(sound, loudness);
            sound.Save(result);
        };
        jobs.push_back({
            .Output = score.lexically_relative(sources.Data).replace_extension(".ogg"),
            .Origin = score,
            .Recipe = fmt::format("{} {} {}", loudness, sources.SoundFont.filename().string(), ReadFile(score)),
            .Group = MusicGroup,
            .Make = make,
        });
    }
}

}  // namespace Bake
