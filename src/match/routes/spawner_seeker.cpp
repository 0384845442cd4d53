/*
 * Draws a line for each active spawner along its chosen route, and answers whether every spawner
 * can still reach a goal. Start leads to ShowRoutes, which ties Rebuild to the manager's
 * recalculation signal; a rebuild clears the lines, searches the routes one after another and only
 * then draws them. The reach check runs its own searches and changes neither the lines nor the
 * default paths. Both read the spawners through the game manager, so Prepare must come first.
 */
#include "match/routes/spawner_seeker.h"

#include "core/context/qv_scene_context.h"
#include "core/events/events.h"
#include "engine/assets/fields.h"
#include "engine/navigation/nav_graph.h"
#include "engine/navigation/seeker.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/texture.h"
#include "match/game_manager.h"
#include "match/routes/lanes.h"
#include "match/routes/waypoint.h"
#include "match/spawning/spawner.h"

namespace Quorvil {
namespace {

constexpr float FirstLinesDelay = 0.5f;
constexpr int FramesBeforeReachCheck = 3;
constexpr Vec3 Lift{0, 0.01f, 0};

NavGraph& LanesGraph() {
    return *Ref(NavGraph::Find(Lanes::GraphName));
}

}  // namespace

REGISTER_TYPE(SpawnerSeeker);

void SpawnerSeeker::Describe(Fields& fields) {
    fields.Optional("Seekers", _seekers);
    fields.Optional("LinesColor", _linesColor);
    fields.Optional("BuildingAlpha", _buildingAlpha).Range(0, 1);
    fields.Optional("FightingAlpha", _fightingAlpha).Range(0, 1);
    fields.Optional("Width", _width).Positive();
    fields.Optional("ArrowLength", _arrowLength).Positive();
    fields.Optional("FlowSpeed", _flowSpeed).NotNegative();
    fields.Optional("Material", _material);
    fields.Required("Arrow", _arrow);
}

void SpawnerSeeker::Prepare() {
    _gameManager = QVSceneContext::Resolve<GameManager>();
}

void SpawnerSeeker::Start() {
    Prepare();
    Run(ShowRoutes());
}

// Fills the list up to the index, so that a seeker's place always matches its spawner's: with one
// seeker listed, asking for index 3 adds three.
Seeker& SpawnerSeeker::GetSeeker(int index) {
    while (std::ssize(_seekers) <= index) _seekers.emplace_back(&Object().Add<Seeker>());
    return *_seekers.at(index);
}

// Searches backwards, from the goal to the spawner's start point. The resulting points therefore
// begin at the goal, which is the order CreateLineFromPoints expects.
PathHandle SpawnerSeeker::RequestPath(int index, const SceneObject& goal, bool allowPartial) {
    const Vec3 start = _gameManager->Spawners().at(index)->StartPoint->Position();
    return GetSeeker(index).StartPath(
        {.Graph = &LanesGraph(), .From = goal.Position(), .To = start, .AllowPartial = allowPartial, .Follow = false});
}

Routine SpawnerSeeker::ShowRoutes() {
    co_await NextFrame();
    Events::Subscribe<EnterBuildMode>(this, [this] { Tint(_buildingAlpha); });
    Events::Subscribe<EnterFightMode>(this, [this] { Tint(_fightingAlpha); });

    co_await Seconds(FirstLinesDelay);
    _gameManager->RecalculateLines.Subscribe(this, &SpawnerSeeker::Rebuild);
    Rebuild();
}

void SpawnerSeeker::Rebuild() {
    // Two rebuilds side by side would each draw their lines, the older one along routes that no longer hold.
    _rebuild.Stop();
    _rebuild = Run(RebuildLines());
}

Routine SpawnerSeeker::RebuildLines() {
    for (LineRenderer* line : _linesV) line->Object().Destroy();
    _linesV.clear();

    // Routes are numbered by active spawners alone, unlike the index given to FindRoute: if only
    // spawners 0 and 2 are active, their lines are Line0 and Line1.
    std::vector<PathHandle> routes;
    for (int index = 0; index < std::ssize(_gameManager->Spawners()); ++index) {
        const Ref<Spawner> spawner = _gameManager->Spawners()[index];
        if (!spawner->Active()) continue;
        co_await FindRoute(index);
        routes.push_back(spawner->DefaultPath());
    }

    for (int index = 0; index < std::ssize(routes); ++index) {
        std::vector<Vec3> points = routes[index]->Points;
        for (Vec3& point : points) point = LanesGraph().NearestPoint(point + Lift);
        CreateLineFromPoints(index, points);
    }
}

// Searches the goals one at a time, each finished before the next starts on the same seeker, and
// stores the winner as the spawner's default path. Only the goals after the first may yield a
// partial path. The spawner needs at least one goal, or the final lookup throws.
Routine SpawnerSeeker::FindRoute(int index) {
    const Ref<Spawner> spawner = _gameManager->Spawners()[index];
    std::vector<PathHandle> candidates;
    for (const Ref<SceneObject>& goal : spawner->Goals()) {
        candidates.push_back(RequestPath(index, *goal, !candidates.empty()));
        co_await candidates.back()->Done();
        if (candidates.back()->HasError()) Log::Info("{}", candidates.back()->Error);
        co_await NextFrame();
    }

    // A partial path ends at a gate, where no creep is going, so the line shows the goal that the creeps choose.
    std::vector<std::optional<float>> lengths;
    lengths.reserve(candidates.size());
    for (const PathHandle& candidate : candidates) {
        lengths.push_back(candidate->IsComplete() ? std::optional(candidate->Length) : std::nullopt);
    }
    // Lengths of 12, 11.95 and 11 choose the third goal: the second saves only 0.05 metres, less
    // than the 0.1 that counts.
    spawner->AddDefaultPath(candidates.at(Lanes::ChooseGoal(lengths)));
}

void SpawnerSeeker::CreateLineFromPoints(int index, std::span<const Vec3> points) {
    auto& line = Scenes::Create(fmt::format("Line{0}", index), &Object()).Add<LineRenderer>();
    // Reversed so that the line starts at the spawner and ends at the goal.
    const std::vector<Vec3> towardsGoal(points.rbegin(), points.rend());
    line.SetPoints(towardsGoal);
    line.WorldSpace = true;
    line.Alignment = LineAlignment::Flat;
    line.SetWidth(_width);
    line.SetMaterial(_material);
    line.Image = _arrow;
    line.TextureLength = _arrowLength;
    // Turns metres a second into arrow lengths a second: 0.4 / 0.3 moves the image by about 1.33
    // arrows each second.
    line.ScrollSpeed = _flowSpeed / _arrowLength;
    _linesV.emplace_back(&line);
    // The mode events tint only the lines that exist when they fire, so a line made later must
    // take its alpha from the current mode.
    Tint(_gameManager->CurrentMode.Value() == GameState::Building ? _buildingAlpha : _fightingAlpha);
}

void SpawnerSeeker::Tint(float alpha) {
    for (LineRenderer* line : _linesV) line->SetColor(_linesColor.WithAlpha(alpha));
}

void SpawnerSeeker::CannAllSpawnersReach(const Tracked* owner, Answer callback) {
    Run(CheckReach(owner, std::move(callback)));
}

// Owner and callback are taken by value because the routine outlives the call that started it.
Routine SpawnerSeeker::CheckReach(Ref<const Tracked> owner, Answer callback) {
    co_await Frames(FramesBeforeReachCheck);

    bool allReach = true;
    // Inactive spawners are checked too, although no line is drawn for them. One complete path to
    // any goal is enough for a spawner; one without goals makes the answer false.
    for (int index = 0; index < std::ssize(_gameManager->Spawners()); ++index) {
        bool reaches = false;
        for (const Ref<SceneObject>& goal : _gameManager->Spawners()[index]->Goals()) {
            const PathHandle path = RequestPath(index, *goal, false);
            co_await path->Done();
            if (path->HasError()) Log::Info("{}", path->Error);
            reaches = reaches || path->IsComplete();
        }
        allReach = allReach && reaches;
    }
    if (owner) callback(allReach);
}

}  // namespace Quorvil
