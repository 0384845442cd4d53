/*
 * Copies the towers, money, health and wave table of a running level into a snapshot, and tells
 * whether the level's tables still match one. PushWave reads the live scene and stores the result
 * in the shared Instance, which must be set beforehand. Equals reads the spawners again and pairs
 * them with the recorded lists by index, so their order must not change in between.
 */
#include "match/developer/recorder.h"

#include "combat/towers/tower_base.h"
#include "engine/assets/type_registry.h"
#include "engine/scene/scenes.h"
#include "match/game_manager.h"
#include "match/pads/platform.h"
#include "match/spawning/spawner.h"

namespace Quorvil {
namespace {

/// A spawner's table may be shorter than the level.
std::span<const WaveEntry> EntriesOf(const Spawner& spawner, int wave) {
    if (wave >= std::ssize(spawner.Waves)) return {};
    return spawner.Waves[wave].SubWaves;
}

}  // namespace

REGISTER_TYPE(Recorder);

Ref<Recorder> Recorder::Instance;

bool RecordedWave::Equals(const GameManager& gameManager) const {
    for (std::size_t spawner = 0; spawner < gameManager.Spawners().size(); ++spawner) {
        const std::span<const WaveEntry> entries = EntriesOf(*gameManager.Spawners()[spawner], Id);
        const std::vector<RecordedWaveEntry>& recorded = Wave.at(spawner);
        // Only a table that has become shorter fails here. Entries added after the recorded ones
        // do not count as a difference.
        if (entries.size() < recorded.size()) return false;
        for (std::size_t i = 0; i < recorded.size(); ++i) {
            if (recorded[i].Creep != entries[i].Creep || recorded[i].Count != entries[i].Count) return false;
        }
    }
    return true;
}

void Recorder::PushWave() {
    const GameManager& game = *Ref(Scenes::Find<GameManager>());
    RecordedWave wave{.Id = game.CurrentWave.Value(), .Money = game.Money.Value(), .Hp = game.Health};

    for (Platform* pad : Scenes::FindAll<Platform>()) {
        TowerBase* tower = pad->CurrentTower;
        if (tower) wave.Towers.push_back({tower->Id, tower->UpgradeId, pad->Position(), tower, pad});
    }
    for (const Spawner* spawner : game.Spawners()) {
        std::vector<RecordedWaveEntry>& entries = wave.Wave.emplace_back();
        for (const WaveEntry& entry : EntriesOf(*spawner, wave.Id)) entries.emplace_back().FromEntry(entry);
    }

    // Recording wave 3 again first drops 3 and all later waves and keeps 0 to 2, so the list stays
    // sorted without duplicates.
    Instance->RemoveAllAfter(wave.Id - 1);
    Instance->Waves.push_back(std::move(wave));
}

void Recorder::RemoveAllAfter(int id) {
    std::erase_if(Waves, [id](const RecordedWave& wave) { return wave.Id > id; });
}

}  // namespace Quorvil
