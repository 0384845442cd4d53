/*
 * Plans a PNG for each SVG drawing and leaves the rendering to rsvg-convert when the job runs.
 */
#include "bake/command.h"
#include "bake/files.h"
#include "bake/plan.h"

namespace fs = std::filesystem;

namespace Bake {

void PlanPictures(const Sources& sources, Jobs& jobs) {
    for (const fs::path& drawing : FindFiles(sources.Data / "Art", "*.svg")) {
        // Subfolders are kept: Art/Map/Tree.svg becomes Art/Map/Tree.png. The drawing's whole text
        // is the recipe.
        jobs.push_back({
            .Output = drawing.lexically_relative(sources.Data).replace_extension(".png"),
            .Origin = drawing,
            .Recipe = ReadFile(drawing),
            .Make =
                [drawing](const fs::path& result) {
                    Command{"rsvg-convert", "-o", result, drawing}.Run();
                },
        });
    }
}

}  // namespace Bake
