#include "engine/assets/fields.h"
#include "ui/missions/mission_button.h"

namespace Quorvil {

namespace {

Vec2 PlaceOf(const std::vector<float>& heights, std::size_t mission) {
    return {MissionButton::Margins / 2 + MissionButton::Pitch * (static_cast<float>(mission) + 0.5f), heights[mission]};
}

/// Gives the map one `Node` for each of the `Heights`, joined from left to right. `Window` is the width that the map
/// is seen through. What the description itself says about the child "Mission<N>" is laid over that node.
DataNode MissionTrail(const DataNode& description) {
    const auto heights = ReadValue<std::vector<float>>(description["Heights"]);
    const float window = description["Window"].AsFloat();
    const float travel = MissionButton::MapWidth(heights.size()) - window;

    DataNode map = description.NewMap();
    for (std::size_t mission = 0; mission < heights.size(); ++mission) {
        const Vec2 place = PlaceOf(heights, mission);
        const bool isLast = mission + 1 == heights.size();
        const Vec2 step = isLast ? Vec2(0) : PlaceOf(heights, mission + 1) - place;

        DataNode& node = map.Open("Children").Open(fmt::format("Mission{}", mission));
        node.Set("Extends", description["Node"]);
        DataNode& with = node.Open("With");
        with.Set("Number", map.NewScalar(std::to_string(mission)));
        with.Set("Position", map.NewNumbers({place.x, place.y}));
        with.Set("Scroll", map.NewNumber(Clamp01((place.x - window / 2) / travel)));
        with.Set("LineSize", map.NewNumbers({glm::length(step), 0}));
        with.Set("LineRotation", map.NewNumbers({0, 0, glm::degrees(std::atan2(step.y, step.x))}));
        if (isLast) node.Open("Children").Open("Route").Set("Active", map.NewScalar("false"));
    }
    map.Merge(description);
    for (const char* key : {"Format", "Node", "Window", "Heights"}) map.Remove(key);
    return map;
}

}  // namespace

REGISTER_FORMAT(MissionTrail, MissionTrail);

}  // namespace Quorvil
