/*
 * Builds scene names from mission numbers and reads numbers back from scene and asset names,
 * throwing when a name holds none.
 */
#include "core/content/missions.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace Quorvil::Missions {
namespace {

int NumberAfter(std::string_view marker, std::string_view name) {
    if (const auto at = name.find(marker); at != std::string_view::npos) {
        int number = 0;
        const char* end = name.data() + name.size();
        const auto parsed = std::from_chars(name.data() + at + marker.size(), end, number);
        // The number must run to the end of the name: "level_12" gives 12, but "level_12b" and
        // "level_" throw. A minus sign is accepted, so the range is left to `IsMission`.
        if (parsed.ec == std::errc() && parsed.ptr == end) return number;
    }
    throw std::invalid_argument(fmt::format("\"{}\" does not name a mission", name));
}

}  // namespace

std::string SceneName(int mission) {
    return fmt::format("level_{0}", mission);
}

int NumberOfScene(std::string_view scene) {
    return NumberAfter("_", scene);
}

int NumberOfAsset(std::string_view assetName) {
    return NumberAfter("Level", assetName);
}

}  // namespace Quorvil::Missions
