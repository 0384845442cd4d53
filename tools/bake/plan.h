#pragma once

#include <map>

#include "bake/job.h"

namespace Bake {

struct Sources {
    /// Reads the loudness groups.
    Sources(std::filesystem::path data, std::filesystem::path soundFont);

    /// Throws if there is no such group; `origin` starts the message.
    float LoudnessOf(const std::string& group, const std::string& origin) const;

    std::filesystem::path Data;
    std::filesystem::path SoundFont;
    std::map<std::string, float> Loudness;  ///< Decibels for each group of sounds.
};

/// A job for every file that the sources describe, the slowest kinds first. Throws at a mistake in the sources.
Jobs Plan(const Sources& sources);

void PlanMusic(const Sources& sources, Jobs& jobs);
void PlanEffects(const Sources& sources, Jobs& jobs);
void PlanVoices(const Sources& sources, Jobs& jobs);
void PlanPictures(const Sources& sources, Jobs& jobs);

}  // namespace Bake
