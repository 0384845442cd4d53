#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "match/drops/drop_pool.h"

namespace Quorvil {

/// A kind of crate.
struct DropEntry {
    void Describe(Fields& fields);

    std::string Name;
    Ref<Drop> Prefab;
    float Weight = 0;  ///< Its share of all crates. The first kind also gets whatever share is left.
};

/// Decides whether a killed creep leaves a crate, and which. A crate lies until it is opened or the scene changes.
class DropFactory : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    void Init();
    /// Rolls the dice anew each time.
    bool CanDrop() const;
    /// An active crate, for the caller to place.
    Drop& Get();

    float DropChance = 0.1f;

private:
    static constexpr int SlotCount = 100;

    void Preload();
    void ClearSpawned();

    std::vector<DropEntry> _dropVariants;
    std::vector<std::unique_ptr<DropPool>> _pools;  ///< One for each kind.
    std::array<int, SlotCount> _variants{};         ///< Indices of kinds, each as often as its weight says.
    std::vector<Ref<Drop>> _spawned;
};

}  // namespace Quorvil
