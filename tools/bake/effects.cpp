/*
 * Turns the entries of the ambience and effect files into jobs that build sounds from synthesised
 * layers. An entry is parsed and checked while planning, so a mistake in it stops the run before
 * anything is baked. The parsed Effect then moves into the job's Make and does the work when
 * called: it mixes the layers, applies the finishing effects, closes the loop or the tail, and
 * sets the loudness.
 */
#include <fmt/format.h>

#include "bake/editing.h"
#include "bake/files.h"
#include "bake/layer.h"
#include "bake/loudness.h"
#include "bake/plan.h"

namespace fs = std::filesystem;

namespace Bake {
namespace {

constexpr float MixPeak = 0.25f;  ///< Leaves the finishing effects room to add to it.
constexpr float TailSeconds = 3;  ///< For echoes to die away in; what they do not use is cut again.

struct Effect {
    std::vector<Layer> Layers;
    std::string Finish;
    float LoopOverlap = 0;  ///< Seconds; 0 for a one-shot.
    float Loudness = 0;
    bool Wide = false;

    void operator()(const fs::path& result) const {
        const fs::path scratch = result.parent_path();
        const bool loops = LoopOverlap > 0;
        Sound sound;
        for (const Layer& layer : Layers) layer.MixInto(sound, scratch);
        // Gives the finishing effects the same input level however many layers overlap: a mix that
        // peaks at 1.5 is scaled by 0.25 / 1.5, about 0.17.
        sound.Scale(MixPeak / sound.Peak());
        // The padding comes first in the chain, so that an echo in Finish can ring on into it. A
        // loop gets none, as silence at its end would be blended into the seam.
        sound.Process(fmt::format("pad 0 {} {} highpass 25", loops ? 0 : TailSeconds, Finish), scratch);
        if (loops) {
            // CloseLoop takes a mono sound, so widening has to wait until after it.
            CloseLoop(sound, LoopOverlap);
            if (Wide) WidenLoop(sound);
        } else {
            FinishTail(sound);
        }
        // Comes last, because the steps above all change how loud the sound is.
        SetLoudness(sound, Loudness);
        sound.Save(result);
    }
};

Job ReadEffect(const Sources& sources, const SourceFile& file, const YAML::Node& node, bool wide) {
    file.AllowKeys(node, {"Group", "Layers", "Finish", "Loop"});
    Job job{.Origin = file.Where(node), .Group = file.Required<std::string>(node, "Group")};
    Effect effect{
        .Finish = file.Optional<std::string>(node, "Finish"),
        .LoopOverlap = file.Optional<float>(node, "Loop"),
        .Loudness = sources.LoudnessOf(job.Group, job.Origin),
        .Wide = wide,
    };
    for (const auto& row : file.Required<std::vector<YAML::Node>>(node, "Layers"))
        effect.Layers.emplace_back(file, row);
    if (effect.Layers.empty()) file.Fail(node, "an effect needs a layer");

    // The loudness comes from another file than the entry, so it is put in by hand: a new value
    // for the group then changes the recipe too. Recipe and Loops must be filled in before the
    // effect is moved away.
    job.Recipe = fmt::format("{} {}", effect.Loudness, YAML::Dump(node));
    job.Loops = effect.LoopOverlap > 0;
    job.Make = std::move(effect);
    return job;
}

}  // namespace

void PlanEffects(const Sources& sources, Jobs& jobs) {
    const struct {
        const char* Files;
        const char* Folder;
        const char* Extension;
        bool Wide;
    } kinds[] = {
        {"Ambience*.yaml", "Audio/Music", ".ogg", true},
        {"Effects*.yaml", "Audio/Effects", ".wav", false},  // Only mono sounds can be placed in the world.
    };
    for (const auto& kind : kinds) {
        for (const fs::path& path : FindFiles(sources.Data / "Audio", kind.Files)) {
            const SourceFile file(path);
            for (const auto& entry : file.Root()) {
                jobs.push_back(ReadEffect(sources, file, entry.second, kind.Wide));
                jobs.back().Output = fs::path(kind.Folder) / (entry.first.Scalar() + kind.Extension);
            }
        }
    }
}

}  // namespace Bake
