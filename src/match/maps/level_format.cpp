// `Format: Level` turns a mission into an ordinary scene that extends Prefabs/Level/Mission.

#include <fmt/format.h>

#include "core/save/save_manager.h"
#include "engine/assets/fields.h"
#include "match/maps/land_shape.h"
#include "match/maps/mission.h"

namespace Quorvil {
namespace {

constexpr float BuildingHeight = 0.7f;
constexpr float BuildingInset = 0.06f;  ///< From the edges of its cells.
constexpr float TeleportMargin = 0.75f;

// Builds the scene's children one group at a time in `_children`, all from the parsed mission. It
// keeps a reference to the description, which must outlive it, and serves for one `Write`, which
// moves the children out.
class SceneWriter {
public:
    explicit SceneWriter(const DataNode& description)
        : _source(description),
          _mission(Mission::FromData(description)),
          _map(_mission.Map),
          _children(description.NewMap()) {}

    DataNode Write();

private:
    void AddLand();
    void AddSightBlockers();
    void AddPieces();
    void AddSpawner(char symbol);
    DataNode WaveOf(const DataNode& row, char spawn) const;
    void AddRules();
    void PlacePlayer();

    DataNode& AddPiece(std::string name, std::string_view prefab, Cell cell, float height, Vec2 facing);
    Vec2 AlongLane(Cell cell) const;
    DataNode Text(std::string text) const { return _source.NewScalar(std::move(text)); }
    DataNode Vector(Vec3 value) const { return _source.NewNumbers({value.x, value.y, value.z}); }

    const DataNode& _source;
    const Mission _mission;
    // Refers into `_mission`, so it must stay declared after it.
    const LevelMap& _map;
    DataNode _children;
};

DataNode SceneWriter::Write() {
    AddLand();
    AddSightBlockers();
    AddPieces();
    for (const char symbol : _mission.SpawnSymbols()) AddSpawner(symbol);
    AddRules();
    PlacePlayer();
    // Merged last, when the generated children are already there for the mission's own entries to
    // meet.
    _children.Merge(_mission.Children);

    DataNode scene = _source.NewMap();
    scene.Set("Extends", Text("Prefabs/Level/Mission"));
    scene.Set("Children", std::move(_children));
    return scene;
}

void SceneWriter::AddLand() {
    DataNode& land = _children.Open("Land");
    land.Set("Extends", _mission.Region.NewScalar("Data/Regions/" + _mission.Region.AsString()));
    land.Open("Terrain").Set("Map", _source["Map"]);
    // Without a seed of its own a mission uses its number, so mission 7 gets the same land on each
    // load.
    land.Open("Terrain").Set("Seed", Text(std::to_string(_mission.Seed.value_or(_mission.Number))));
    // The same map goes to the terrain and to the floors, so that the ground seen and the ground
    // walked follow the same lanes.
    _children.Open("Ground").Open("MapFloors").Set("Map", _source["Map"]);

    // The margin is added on each side before doubling: a half extent of 5 by 4 metres gives an
    // area of 11.5 by 9.5.
    const Vec2 area = (_map.HalfExtent() + TeleportMargin) * 2.0f;
    _children.Open("TeleportArea").Set("Scale", Vector({area.x, 1, area.y}));
}

void SceneWriter::AddSightBlockers() {
    // Shared by both kinds of block, as their boxes sit under one parent and need different names.
    int count = 0;
    for (const auto& [symbol, height] :
         {std::pair(MapSymbols::Building, BuildingHeight), std::pair(MapSymbols::Cliff, LandShape::CliffHeight)}) {
        for (const MapBlock& block : _map.Blocks(symbol, LevelMap::MaxSide)) {
            DataNode& box = _children.Open("Buildings").Open(fmt::format("BoxCollider#{}", ++count));
            // A box is placed by its middle, so half its height lifts its foot to the ground: a
            // building's middle is 0.35 metres above it.
            box.Set("Center", Vector(Raised(_map.Center(block), LevelMap::GroundHeight + height / 2)));
            // The inset comes off both sides, so a box is 0.12 metres narrower than its cells each
            // way.
            box.Set("Size", Vector(Raised(Vec2(block.Size) * LevelMap::CellSize - BuildingInset * 2, height)));
        }
    }
}

void SceneWriter::AddPieces() {
    const Vec2 towardsPlayer(0, -1);
    const auto addAll = [&](char symbol, std::string_view prefab) {
        int count = 0;
        for (const Cell cell : _map.Find({&symbol, 1})) {
            const bool inLane = _map.IsLane(cell);
            // `AlongLane` needs an exit, so a piece without one, such as a pad away from the
            // lanes, faces the player's side instead.
            const Vec2 facing = _map.LaneExits(cell).empty() ? towardsPlayer : AlongLane(cell);
            // Lane floors lie at height 0, and the land beside them at `GroundHeight`.
            AddPiece(fmt::format("{}{}", prefab, ++count), prefab, cell, inLane ? 0 : LevelMap::GroundHeight, facing);
        }
    };
    addAll(MapSymbols::Pad, "Pad");
    addAll(MapSymbols::Gate, "Gate");
    addAll(MapSymbols::Miner, "Miner");

    for (const Cell cell : _map.Find(MapSymbols::Goals)) {
        const bool friendly = _map.At(cell) == MapSymbols::FriendlyGoal;
        // Named by its map symbol and not by a count, because `AddSpawner` builds the names of its
        // targets from the same symbols.
        AddPiece(fmt::format("Goal{}", _map.At(cell)), friendly ? "HackGoal" : "Base", cell, 0, AlongLane(cell));
    }
    if (const auto cell = _map.FindFirst(MapSymbols::Secret)) {
        DataNode& secret = AddPiece("Secret", "Secret", *cell, LevelMap::GroundHeight, towardsPlayer);
        // Secrets are numbered from 1, so number 3 picks entry 2. A map with a secret cell needs
        // that number in its mission.
        secret.Open("SecretItem").Set("Id", Text(std::string(SaveManager::EasterEggsIds.at(*_mission.Secret - 1))));
    }
}

// The symbol must be on the map and must have at least one goal, as both are used unchecked.
void SceneWriter::AddSpawner(char symbol) {
    const Cell cell = *_map.FindFirst(symbol);
    const char* prefab = symbol == MapSymbols::FriendlySpawn ? "FriendlySpawner" : "Spawner";
    DataNode& spawner = AddPiece(fmt::format("Spawner{}", symbol), prefab, cell, 0, AlongLane(cell)).Open("Spawner");

    const std::string goals = _mission.GoalsOf(symbol);
    // The first goal is the main target and the others follow in order: goals "XY" give the target
    // GoalX and the additional target GoalY.
    spawner.Set("Target", Text(fmt::format("Goal{}", goals.front())));
    DataNode& others = spawner.Set("AdditionalTargets", _source.NewList());
    for (const char goal : goals.substr(1)) others.Append(Text(fmt::format("Goal{}", goal)));

    DataNode& waves = spawner.Set("Waves", _source.NewList());
    // Each row gives a wave even when this spawner has no creeps in it, which keeps the wave
    // numbers of all spawners in step.
    for (const DataNode& row : _mission.Waves.AsList()) waves.Append(WaveOf(row, symbol));
}

DataNode SceneWriter::WaveOf(const DataNode& row, char spawn) const {
    DataNode wave = row.NewMap();
    if (const DataNode* creeps = row.Find({&spawn, 1})) wave.Set("SubWaves", *creeps);
    // The bonus and the hints belong to the whole wave, so only the spawner of the first spawn
    // symbol carries them; otherwise they would be repeated for each spawner.
    if (spawn != MapSymbols::Spawns.front()) return wave;

    const auto hintPath = [](const DataNode& name) { return name.NewScalar("Data/Hints/" + name.AsString()); };
    if (const DataNode* bonus = row.Find("Bonus")) wave.Set("MaxBonus", *bonus);
    if (const DataNode* hint = row.Find("Hint")) wave.Set("Hint", hintPath(*hint));
    if (const DataNode* hints = row.Find("Hints")) {
        DataNode& paths = wave.Set("AdditionalHints", hints->NewList());
        for (const DataNode& hint : hints->AsList()) paths.Append(hintPath(hint));
    }
    return wave;
}

void SceneWriter::AddRules() {
    DataNode& rules = _children.Open("Match").Open("GameManager");
    rules.Set("Current", _source["Mission"].NewScalar(fmt::format("Data/Levels/Level{}", _mission.Number)));
    const std::string dialogue = fmt::format("Data/Dialogues/Level{}", _mission.Number);
    // The opening dialogue is optional, and a level without such a file gets no entry for it.
    if (Assets::FindFile(dialogue + ".yaml")) rules.Set("StartDialogue", Text(dialogue));

    DataNode& spawners = rules.Set("Spawners", _source.NewList());
    // These names must match the ones that `AddSpawner` gives its pieces.
    for (const char symbol : _mission.SpawnSymbols()) spawners.Append(Text(fmt::format("Spawner{}", symbol)));
    // Comes after the generated rules, so that the mission's own are merged into a complete set.
    rules.Merge(_mission.Rules);
}

void SceneWriter::PlacePlayer() {
    const Vec2 start = _map.Viewpoint();
    DataNode& rig = _children.Open("Player");
    rig.Set("Position", Vector(Raised(start, 0)));
    // Turns the player towards the middle of the map. From the middle itself there is no direction
    // to take, so the yaw is 0.
    rig.Set("Rotation", Vector({0, start == Vec2(0) ? 0 : YawAlong(-start), 0}));
}

// Returns the piece inside `_children`, so that the caller can go on to fill in what is special to
// it.
DataNode& SceneWriter::AddPiece(std::string name, std::string_view prefab, Cell cell, float height, Vec2 facing) {
    DataNode& piece = _children.Open(std::move(name));
    piece.Set("Extends", Text(fmt::format("Prefabs/Level/{}", prefab)));
    piece.Set("Position", Vector(Raised(_map.Center(cell), height)));
    piece.Set("Rotation", Vector({0, YawAlong(facing), 0}));
    return piece;
}

// Points to the first of the cell's exits, so the cell must have at least one.
Vec2 SceneWriter::AlongLane(Cell cell) const {
    return _map.Center(cell + _map.LaneExits(cell).front()) - _map.Center(cell);
}

DataNode ExpandLevel(const DataNode& description) {
    return SceneWriter(description).Write();
}

}  // namespace

REGISTER_FORMAT(Level, ExpandLevel);

}  // namespace Quorvil
