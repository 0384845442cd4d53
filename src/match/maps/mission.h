#pragma once

#include "match/maps/level_map.h"

namespace Quorvil {

/// A file in the `Level` format, as it was written; docs/missions.md explains it.
struct Mission {
    /// Throws a `DataError` for one that cannot be played.
    static Mission FromData(const DataNode& description);

    void Describe(Fields& fields);

    /// The symbols of the spawn points that are drawn, the control spawner's first.
    std::string SpawnSymbols() const;
    /// The symbols of the goals that a spawn point's creeps choose among, the main one first.
    std::string GoalsOf(char spawn) const;

    int Number = 0;
    DataNode Region;
    std::optional<int> Seed;
    std::optional<int> Secret;  ///< Which of the hidden items this is, from 1.
    LevelMap Map;
    DataNode Goals;
    DataNode Waves;
    DataNode Rules;
    DataNode Children;
};

}  // namespace Quorvil
