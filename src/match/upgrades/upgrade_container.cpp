/*
 * Converts the saved upgrade state to and from JSON and enters graphs that it does not hold yet.
 * FromJson keeps what it can read and records the path of each part that it drops, so one bad
 * value does not cost the player the rest.
 */
#include "match/upgrades/upgrade_container.h"

#include <charconv>

#include "core/save/json.h"
#include "match/upgrades/upgrade_graph.h"

namespace Quorvil {

// An entry that exists is returned as it is, without adding nodes that its graph has gained since,
// so readers must take a missing id as not bought. The reference stays valid while the entry
// remains in the map, but not after the container is replaced.
UpgradeContainer::Flags& UpgradeContainer::ResolveGraph(const UpgradeGraph& graph) {
    if (const auto found = Data.find(graph.AssetName()); found != Data.end()) return found->second;
    Flags& flags = Data[std::string(graph.AssetName())];
    for (const auto& node : graph.Nodes) flags[node->Id] = false;
    return flags;
}

Parsed<UpgradeContainer> UpgradeContainer::FromJson(std::string_view text) {
    const Json json = ParseJson(text);
    Parsed<UpgradeContainer> parsed;
    if (!json.is_object()) {
        parsed.Drop("");
        return parsed;
    }
    UpgradeContainer& container = parsed.Value;
    // A missing "Data" is no error and leaves the map empty; only one of the wrong kind is
    // dropped, and the purchases are still read.
    if (const Json* graphs = FindMember(json, "Data"); graphs && !graphs->is_object()) {
        parsed.Drop(".Data");
    } else if (graphs) {
        for (const auto& [name, flags] : graphs->get_ref<const Json::object_t&>()) {
            // Left out, a graph is entered afresh with nothing bought, as is a node.
            const std::string where = fmt::format(".Data.{}", name);
            if (!flags.is_object()) {
                parsed.Drop(where);
                continue;
            }
            Flags& entry = container.Data[name];
            for (const auto& [key, flag] : flags.get_ref<const Json::object_t&>()) {
                int id = 0;
                const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
                // The whole key must be a number that fits an int: "12" is read, while "12a" stops
                // early and is dropped, as is an empty key.
                if (error != std::errc() || end != key.data() + key.size() || !flag.is_boolean()) {
                    parsed.Drop(fmt::format("{}.{}", where, key));
                } else {
                    entry[id] = flag.get<bool>();
                }
            }
        }
    }
    ForEachElement(json, "BoughtUpgrades", parsed, [&](const Json& purchase, const std::string& where) {
        // A purchase that names no node shows no hint.
        BoughtUpgrade bought;
        if (!purchase.is_object() || !ReadMember(purchase, "Type", bought.Type) ||
            !ReadMember(purchase, "Id", bought.Id)) {
            parsed.Drop(where);
        } else {
            container.BoughtUpgrades.push_back(std::move(bought));
        }
    });
    return parsed;
}

std::string UpgradeContainer::ToJson() const {
    Json json{{"Data", Json::object()}, {"BoughtUpgrades", Json::array()}};
    for (const auto& [name, flags] : Data) {
        Json& entry = AddMember(json["Data"], name, Json::object());
        // JSON keys are strings, so ids are written as decimal text, which FromJson parses back.
        for (const auto& [id, bought] : flags) AddMember(entry, std::to_string(id), bought);
    }
    for (const auto& [type, id] : BoughtUpgrades) json["BoughtUpgrades"].push_back({{"Type", type}, {"Id", id}});
    return WriteJson(json, 2);
}

}  // namespace Quorvil
