/*
 * Turns the weights of the crate kinds into a table of 100 slots and draws from it to choose the
 * pool that supplies a crate. OnLoaded must fill the table and Init must create the pools before
 * Get is called. Rented crates are remembered, because the pools keep them under a persistent root
 * and a scene change would not remove them.
 */
#include "match/drops/drop_factory.h"

#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"

namespace Quorvil {

REGISTER_TYPE(DropFactory);

namespace {
constexpr int PoolSize = 10;
}

void DropEntry::Describe(Fields& fields) {
    fields.Optional("Name", Name);
    fields.Required("Prefab", Prefab);
    fields.Required("Weight", Weight).Range(0.01f, 1);
}

void DropFactory::Describe(Fields& fields) {
    fields.Optional("DropChance", DropChance).Range(0, 1);
    fields.Required("DropVariants", _dropVariants).NotEmpty();
}

/// Each kind gets one slot fewer than its percentage.
void DropFactory::OnLoaded() {
    int first = 0;
    for (int kind = 0; kind < std::ssize(_dropVariants); ++kind) {
        // Weights of 0.5, 0.25 and 0.25 fill slots 0 to 48, 49 to 72 and 73 to 96. Slots 97 to 99
        // keep their initial 0, the first kind.
        const float slots = _dropVariants[kind].Weight * SlotCount;
        for (int slot = first; static_cast<float>(slot) < slots + static_cast<float>(first) - 1; ++slot) {
            if (slot >= SlotCount) throw std::runtime_error("the weights add up to more than 1");
            _variants.at(slot) = kind;
        }
        first += TruncateToInt(slots) - 1;
    }
}

void DropFactory::Init() {
    // The pools must keep the order of the variants, since the slots hold indices that serve for
    // both.
    for (const DropEntry& entry : _dropVariants) _pools.push_back(std::make_unique<DropPool>(*entry.Prefab));
    Preload();
    Scenes::Loaded().Subscribe(this, &DropFactory::ClearSpawned);
}

bool DropFactory::CanDrop() const {
    return Random::Value() < DropChance;
}

Drop& DropFactory::Get() {
    Drop& drop = _pools[Random::Pick(_variants)]->Rent();
    _spawned.emplace_back(&drop);
    return drop;
}

void DropFactory::Preload() {
    for (const auto& pool : _pools) pool->Preload(PoolSize);
}

void DropFactory::ClearSpawned() {
    if (_spawned.empty()) return;
    for (Drop* drop : std::exchange(_spawned, {})) {
        if (drop) drop->Object().Destroy();
    }
    Preload();
}

}  // namespace Quorvil
