/*
 * Loads the loudness groups and gathers the jobs of all kinds into one list, which is returned
 * only if no two of them share an output.
 */
#include "bake/plan.h"

#include <fmt/format.h>

#include "bake/source_file.h"

namespace fs = std::filesystem;

namespace Bake {

Sources::Sources(fs::path data, fs::path soundFont) : Data(std::move(data)), SoundFont(std::move(soundFont)) {
    // Reads the member, because the parameter of nearly the same name has been moved from.
    const SourceFile file(Data / "Audio/Loudness.yaml");
    for (const auto& entry : file.Root()) Loudness[entry.first.Scalar()] = file.Read<float>(entry.second);
}

float Sources::LoudnessOf(const std::string& group, const std::string& origin) const {
    const auto found = Loudness.find(group);
    if (found == Loudness.end()) throw std::runtime_error(fmt::format("{}: no loudness group '{}'", origin, group));
    return found->second;
}

Jobs Plan(const Sources& sources) {
    Jobs jobs;
    PlanMusic(sources, jobs);
    PlanEffects(sources, jobs);
    PlanVoices(sources, jobs);
    PlanPictures(sources, jobs);

    std::map<fs::path, std::string> origins;
    for (const Job& job : jobs) {
        // On a clash emplace keeps the earlier entry, so `first` still holds the origin of the job
        // that claimed the output, and the message can name both sources.
        const auto [first, isNew] = origins.emplace(job.Output, job.Origin);
        if (isNew) continue;
        throw std::runtime_error(
            fmt::format("{}: {} is already made by {}", job.Origin, job.Output.string(), first->second));
    }
    return jobs;
}

}  // namespace Bake
