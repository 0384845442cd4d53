#pragma once

#include <vector>

#include "core/prelude.h"

namespace Engine {
class DataNode;
}

namespace Quorvil {

class Hint;

/// A run of creeps of one kind. In data: "6 Crawler", optionally followed by "after 4" (the `SpawnDelay`) and by
/// "parallel" (the next one does not wait for it). The name is that of a template in Prefabs/Creeps.
struct WaveEntry {
    void Read(const DataNode& node);

    int Creep = 0;  ///< The template's `Id`.
    int Count = 5;
    bool WaitUntilFinish = true;
    float SpawnDelay = 2.5f;  ///< Seconds before the first creep.
};

/// What one spawner releases in one wave. In data: its entries, as a list or joined by commas; nothing, for a wave that
/// comes from elsewhere; or a map with `SubWaves` and the other fields.
struct Wave {
    void Read(const DataNode& node);

    int TotalCreeps() const;
    void AddSubWave() { SubWaves.emplace_back(); }

    // These three count on the control spawner only.
    int MaxBonus = 0;  ///< The most that an early start pays.
    Ref<Quorvil::Hint> Hint;
    std::vector<Ref<Quorvil::Hint>> AdditionalHints;  ///< Shown for the first wave only.

    std::vector<WaveEntry> SubWaves;
};

}  // namespace Quorvil
