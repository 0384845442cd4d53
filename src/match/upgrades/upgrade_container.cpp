#include "match/upgrades/upgrade_container.h"

#include <charconv>

#include "core/save/json.h"
#include "match/upgrades/upgrade_graph.h"

namespace Quorvil {

UpgradeContainer::Flags& UpgradeContainer::ResolveGraph(const UpgradeGraph& graph) {
    if (const auto found = Data.find(graph.AssetName()); found != Data.end()) return found->second;
    Flags& flags = Data[std::string(graph.AssetName())];
    for (const auto& node : graph.Nodes) flags[node->Id] = false;
    return flags;
}

std::optional<UpgradeContainer> UpgradeContainer::FromJson(std::string_view text) try {
    const Json json = ParseJson(text);
    UpgradeContainer container;
    const Json graphs = json.value("Data", Json::object());
    for (const auto& [name, flags] : graphs.get_ref<const Json::object_t&>()) {
        Flags& entry = container.Data[name];
        for (const auto& [key, flag] : flags.get_ref<const Json::object_t&>()) {
            int id = 0;
            if (std::from_chars(key.data(), key.data() + key.size(), id).ec != std::errc()) return std::nullopt;
            entry[id] = flag.get<bool>();
        }
    }
    for (const Json& purchase : ListMember(json, "BoughtUpgrades")) {
        BoughtUpgrade& bought = container.BoughtUpgrades.emplace_back();
        ReadMember(purchase, "Type", bought.Type);
        ReadMember(purchase, "Id", bought.Id);
    }
    return container;
} catch (const Json::exception&) {
    return std::nullopt;
}

std::string UpgradeContainer::ToJson() const {
    Json json{{"Data", Json::object()}, {"BoughtUpgrades", Json::array()}};
    for (const auto& [name, flags] : Data) {
        Json& entry = json["Data"][name] = Json::object();
        for (const auto& [id, bought] : flags) entry[std::to_string(id)] = bought;
    }
    for (const auto& [type, id] : BoughtUpgrades) json["BoughtUpgrades"].push_back({{"Type", type}, {"Id", id}});
    return WriteJson(json, 2);
}

}  // namespace Quorvil
