#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/assets/asset.h"
#include "match/spawning/wave.h"

namespace Quorvil {

class GameManager;
class Platform;
class TowerBase;

struct RecordedWaveEntry : WaveEntry {
    void FromEntry(const WaveEntry& entry) { WaveEntry::operator=(entry); }
    void ToEntry(WaveEntry& entry) const { entry = *this; }
};

struct TowerInstance {
    int Id = 0;
    int UpgradeId = 0;
    Vec3 Position{0};  ///< The pad's.
    Ref<TowerBase> Tower;
    Ref<Quorvil::Platform> Platform;
};

/// How a level stood at one wave.
struct RecordedWave {
    /// Whether the level still has the recorded kinds and counts in this wave. Timing is not compared.
    bool Equals(const GameManager& gameManager) const;

    int Id = 0;  ///< The wave's index.
    int Money = 0;
    int Hp = 0;
    std::vector<TowerInstance> Towers;
    std::vector<std::vector<RecordedWaveEntry>> Wave;  ///< By spawner.
};

/// A level designer's aid: snapshots of a running level, to compare its wave tables with how they played.
class Recorder : public Asset {
public:
    /// The recorder in use, which a tool chooses.
    static Ref<Recorder> Instance;

    /// Records the current wave, and forgets those after it.
    static void PushWave();
    void RemoveAllAfter(int id);

    std::vector<RecordedWave> Waves;  ///< In wave order, at most one for each.
};

}  // namespace Quorvil
