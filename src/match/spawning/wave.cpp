/*
 * Turns the text or map form of a wave into the entries that a spawner plays. Wave::Read takes the
 * optional fields from a map, ReadEntries accepts a list or one comma-separated string, and
 * WaveEntry::Read parses each piece.
 */
#include "match/spawning/wave.h"

#include <sstream>

#include "combat/creeps/creep_unit.h"
#include "core/content/hint.h"
#include "engine/assets/fields.h"

namespace Quorvil {
namespace {

std::vector<WaveEntry> ReadEntries(const DataNode& node) {
    if (!node.IsScalar()) return ReadValue<std::vector<WaveEntry>>(node);

    std::vector<WaveEntry> entries;
    std::istringstream text(node.AsString());
    // "6 Crawler, 3 Crawler after 4" gives two pieces; the blank that begins the second is skipped
    // by the word reading in WaveEntry::Read.
    for (std::string entry; std::getline(text, entry, ',');) entries.emplace_back().Read(node.NewScalar(entry));
    return entries;
}

}  // namespace

void WaveEntry::Read(const DataNode& node) {
    const auto fail = [&] {
        node.Fail(fmt::format("'{}' does not read like '6 Crawler after 2.5 parallel'", node.AsString()));
    };

    std::istringstream words(node.AsString());
    std::string name;
    if (!(words >> Count >> name) || Count < 0) fail();
    // The options may come in either order, and the last of a repeated one wins. "6 Crawler after
    // 2.5 parallel" sets a count of 6, a delay of 2.5 and no waiting.
    for (std::string word; words >> word;) {
        if (word == "parallel") {
            WaitUntilFinish = false;
        } else if (word != "after" || !(words >> SpawnDelay) || SpawnDelay < 0) {
            fail();
        }
    }

    // Looking the name up here makes a misspelt creep fail while the data is read, not when its
    // wave is spawned.
    const auto* creep = Assets::TryLoad<CreepUnit>("Prefabs/Creeps/" + name);
    if (!creep) node.Fail(fmt::format("there is no creep named '{}'", name));
    Creep = creep->Id;
}

void Wave::Read(const DataNode& node) {
    DataNode entries;
    if (node.IsMap()) {
        Fields fields;
        fields.Optional("MaxBonus", MaxBonus).NotNegative();
        fields.Optional("Hint", Hint);
        fields.Optional("AdditionalHints", AdditionalHints);
        fields.Optional("SubWaves", entries);
        fields.Read(node, {});
    }
    SubWaves = ReadEntries(node.IsMap() ? entries : node);
}

int Wave::TotalCreeps() const {
    int total = 0;
    for (const WaveEntry& entry : SubWaves) total += entry.Count;
    return total;
}

}  // namespace Quorvil
