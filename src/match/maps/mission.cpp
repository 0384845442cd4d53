/*
 * Reads a mission from its description and refuses one whose parts do not fit together. FromData
 * fills the fields, then checks routes, pieces and waves against the map, and the first problem
 * throws with the place it was found. SpawnSymbols and GoalsOf work out from the map and the
 * optional Goals which creeps may go where, and the checks use the same answers.
 */
#include "match/maps/mission.h"

#include <fmt/format.h>

#include "core/save/save_manager.h"
#include "engine/assets/fields.h"
#include "engine/navigation/nav_bake.h"

namespace Quorvil {
namespace {

// The length test matters because find looks for substrings: "12" and an empty key would otherwise
// pass.
bool IsSpawn(const Mission& mission, const std::string& key) {
    return key.size() == 1 && mission.SpawnSymbols().find(key) != std::string::npos;
}

// The listed goals are checked first, since the later loop dereferences FindFirst for each of them
// and needs them to be drawn.
void CheckRoutes(const Mission& mission, const DataNode& description) {
    const LevelMap& map = mission.Map;
    if (!map.FindFirst(MapSymbols::Spawns.front())) description["Map"].Fail("there is no spawn point 1");
    for (const DataNode& goals : mission.Goals.AsMap()) {
        if (!IsSpawn(mission, goals.Key())) goals.Fail("the map has no such spawn point");
        for (const DataNode& goal : goals.AsList()) {
            const std::string& symbol = goal.AsString();
            // The order counts: symbol[0] is read only once the length is known to be 1.
            if (symbol.size() != 1 || MapSymbols::Goals.find(symbol) == std::string::npos ||
                !map.FindFirst(symbol[0])) {
                goal.Fail(fmt::format("the map has no goal {}", symbol));
            }
        }
    }
    for (const char symbol : mission.SpawnSymbols()) {
        const Cell spawn = *map.FindFirst(symbol);
        const std::string goals = mission.GoalsOf(symbol);
        if (goals.empty()) map.Fail(spawn, "has no lane that leads to a goal");
        for (const char goal : goals) {
            // Can fail only for goals listed by hand, as those that GoalsOf finds by itself are
            // already joined.
            if (!map.AreJoined(spawn, *map.FindFirst(goal))) map.Fail(spawn, fmt::format("has no lane to {}", goal));
        }
    }
    for (const Cell goal : map.Find(MapSymbols::Goals)) {
        if (map.LaneExits(goal).empty()) map.Fail(goal, "has no lane that leads to it");
    }
}

void CheckPieces(const Mission& mission, const DataNode& description) {
    const LevelMap& map = mission.Map;
    const std::vector<Cell> gates = map.Find({&MapSymbols::Gate, 1});
    // Gates come in reading order, so the error points at the first one over the limit.
    if (gates.size() > MaxCuts) map.Fail(gates[MaxCuts], fmt::format("is one more than the {} allowed", MaxCuts));
    for (const Cell gate : gates) {
        const std::vector<Cell> exits = map.LaneExits(gate);
        // Two opposite exits such as (1, 0) and (-1, 0) pass, while a bend such as (0, 1) and (1,
        // 0) fails. The count is tested first, so both indexes exist.
        if (exits.size() != 2 || exits[0] != -exits[1]) map.Fail(gate, "must stand on a straight lane, one cell wide");
    }
    // The drawn symbol and the number must come together or not at all.
    const auto secret = map.FindFirst(MapSymbols::Secret);
    if (secret && !mission.Secret) map.Fail(*secret, "needs its number, as in \"Secret: 1\"");
    if (!secret && mission.Secret) description["Secret"].Fail("the map has no ?");
}

void CheckWaves(const Mission& mission) {
    for (const DataNode& wave : mission.Waves.AsList()) {
        bool hasCreeps = false;
        for (const DataNode& entry : wave.AsMap()) {
            if (entry.Key() == "Bonus" || entry.Key() == "Hint" || entry.Key() == "Hints") continue;
            if (!IsSpawn(mission, entry.Key())) entry.Fail("expected Bonus, Hint, Hints or a spawn point of the map");
            hasCreeps = true;
        }
        if (!hasCreeps) wave.Fail("this wave has no creeps");
        // The loop variable refers to the list's own element, so comparing addresses tells whether
        // this is the first wave.
        if (wave.Find("Hints") && &wave != mission.Waves.AsList().data()) {
            wave["Hints"].Fail("only the first wave can have more than its one Hint");
        }
    }
}

}  // namespace

Mission Mission::FromData(const DataNode& description) {
    auto mission = ReadValue<Mission>(description);
    CheckRoutes(mission, description);
    CheckPieces(mission, description);
    CheckWaves(mission);
    return mission;
}

void Mission::Describe(Fields& fields) {
    fields.Required("Mission", Number).NotNegative();
    fields.Required("Region", Region);
    fields.Optional("Seed", Seed).NotNegative();
    fields.Optional("Secret", Secret).Range(1, SaveManager::EasterEggsIds.size());
    fields.Required("Map", Map);
    fields.Optional("Goals", Goals);
    fields.Required("Waves", Waves).NotEmpty();
    fields.Optional("Rules", Rules);
    fields.Optional("Children", Children);
}

// Starts from the full set and removes what is not drawn, so the order is that of Spawns, wherever
// the points lie on the map.
std::string Mission::SpawnSymbols() const {
    std::string drawn(MapSymbols::Spawns);
    std::erase_if(drawn, [this](char symbol) { return !Map.FindFirst(symbol); });
    return drawn;
}

// A list in Goals wins and keeps its own order, without a check of the lanes here. Otherwise the
// drawn goals that a lane reaches are taken in the order A, B, C, X, where F goes only to X and
// the numbered points only to the lettered others. The spawn point must then be drawn, as its
// place is dereferenced.
std::string Mission::GoalsOf(char spawn) const {
    std::string symbols;
    if (const DataNode* listed = Goals.Find({&spawn, 1})) {
        for (const DataNode& goal : listed->AsList()) symbols += goal.AsString();
        return symbols;
    }
    for (const char symbol : MapSymbols::Goals) {
        const auto goal = Map.FindFirst(symbol);
        const bool sameSide = (spawn == MapSymbols::FriendlySpawn) == (symbol == MapSymbols::FriendlyGoal);
        if (goal && sameSide && Map.AreJoined(*Map.FindFirst(spawn), *goal)) symbols += symbol;
    }
    return symbols;
}

}  // namespace Quorvil
