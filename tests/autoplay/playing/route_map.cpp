/*
 * Turns the level's navigation paths into evenly spaced points and answers questions about places
 * along them. Survey asks for a path from each spawner to its goals, sets the buggies' roads apart
 * from the enemies' routes, and marks where each enemy route starts to do harm. ProgressAt and
 * Ahead both go through Locate, which finds the nearest point of any stored route. Before a survey
 * there are no routes, and they answer 0 and the place itself.
 */
#include "autoplay/playing/route_map.h"

#include "combat/creeps/creep_unit.h"
#include "engine/navigation/nav_graph.h"
#include "engine/navigation/seeker.h"
#include "engine/scene/scenes.h"
#include "match/game_manager.h"
#include "match/routes/waypoint.h"
#include "match/spawning/spawner.h"

namespace Quorvil::Autoplay {
namespace {

// A single entry in any wave is enough to count the whole spawner as ours.
bool SendsBuggies(const Spawner& spawner) {
    return std::ranges::any_of(spawner.Waves, [](const Wave& wave) {
        return std::ranges::count(wave.SubWaves, CreepUnit::HackingId, &WaveEntry::Creep) > 0;
    });
}

// What is left over from one stretch carries into the next, so the spacing holds round corners.
// Stretches of 0.6 and 0.5 metres give points at 0, 0.25 and 0.5, then at 0.15 and 0.4 of the
// second. A stretch of no length adds nothing and is never divided by, and fewer than two corners
// give no points.
std::vector<Vec3> Resample(const std::vector<Vec3>& corners) {
    std::vector<Vec3> points;
    float along = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const float length = Distance(corners[i - 1], corners[i]);
        for (; along < length; along += Route::Spacing)
            points.push_back(Lerp(corners[i - 1], corners[i], along / length));
        along -= length;
    }
    return points;
}

}  // namespace

// Measured on the flat, so a difference in height does not count.
bool Route::Passes(Vec3 place, float within) const {
    return std::ranges::any_of(Points, [&](Vec3 point) { return Length(Flat(point - place)) < within; });
}

Routine RouteMap::Survey(Ref<GameManager> game) {
    constexpr float ClearlyShorter = 0.1f;
    constexpr float Touching = 0.4f;

    // A helper object made for the path requests alone; it is destroyed once they have all been
    // answered.
    const Ref<Seeker> seeker = &Scenes::Create("Survey").Add<Seeker>();
    const Ref<NavGraph> graph = NavGraph::Find("Lines_Mesh");
    std::vector<Route> enemies;
    std::vector<Route> ours;
    for (const Ref<Spawner>& spawner : game->Spawners()) {
        PathHandle first;
        PathHandle chosen;
        for (const Ref<SceneObject>& goal : spawner->Goals()) {
            const PathRequest request{graph, spawner->StartPoint->Object().Position(), goal->Position(), false, false};
            const PathHandle path = seeker->StartPath(request);
            co_await path->Done();
            // Goals that cannot be reached are passed over. A spawner left without any gets no
            // route at all.
            if (!path->IsComplete()) continue;
            if (!first) first = path;
            if (!chosen || path->Length < first->Length - ClearlyShorter) chosen = path;
        }
        if (chosen) (SendsBuggies(*spawner) ? ours : enemies).push_back({spawner, Resample(chosen->Points)});
    }
    seeker->Object().Destroy();

    for (Route& route : enemies) {
        const auto meetsOurs = [&](Vec3 point) {
            return std::ranges::any_of(ours, [&](const Route& road) { return road.Passes(point, Touching); });
        };
        // If no point touches our road, the search ends past the last one and the whole route
        // counts as useful, up to the goal.
        route.Useful = std::ranges::find_if(route.Points, meetsOurs) - route.Points.begin();
    }
    // Replaced only now, so anyone asking during the survey still gets the earlier routes. Our own
    // roads are not kept.
    _routes = std::move(enemies);
}

std::pair<const Route*, std::size_t> RouteMap::Locate(Vec3 place) const {
    float nearest = Infinity;
    std::pair<const Route*, std::size_t> found;
    for (const Route& route : _routes) {
        for (std::size_t i = 0; i < route.Points.size(); ++i) {
            // Squares are enough for finding the nearest. On a tie the earlier point stays.
            const float distance = SquaredDistance(route.Points[i], place);
            if (distance >= nearest) continue;
            nearest = distance;
            found = {&route, i};
        }
    }
    return found;
}

float RouteMap::ProgressAt(Vec3 place) const {
    const auto [route, index] = Locate(place);
    // With 120 useful points, index 30 gives 0.25 and index 150 gives 1.25. The floor of 1
    // prevents a division by zero where the route does harm from its first point.
    return route ? static_cast<float>(index) / static_cast<float>(std::max<std::size_t>(route->Useful, 1)) : 0;
}

Vec3 RouteMap::Ahead(Vec3 place, float metres) const {
    const auto [route, index] = Locate(place);
    if (!route) return place;
    // One metre is four points on. Past the end it stays at the last point, which exists because
    // Locate returns only routes that have points.
    return route->Points[std::min(index + RoundToInt(metres / Route::Spacing), route->Points.size() - 1)];
}

}  // namespace Quorvil::Autoplay
