#pragma once

#include <map>
#include <vector>

#include "core/prelude.h"
#include "match/upgrades/effect.h"
#include "match/upgrades/upgrade_container.h"

namespace Quorvil {

class EffectsNode;
class Hint;
class JsonPlayerPrefs;
class Node;
class SaveManager;
class TowerBase;

/// The player's skill points and upgrades. Every change is saved at once.
class UpgradeManager : public Tracked {
public:
    struct NodeState {
        bool Open;  ///< What it requires has been bought or won.
        bool Bought;
    };

    void Init();
    void Load();
    void Save();

    int SkillPoints() const { return _skillPoints; }
    void SetSkillPoints(int points);
    /// The highest mission won.
    int GetLastLevel() const;
    void SetLevel(int level);

    /// Throws for an unknown name.
    UpgradeGraph& GetGraph(std::string_view name) const;
    /// Ordered by path.
    const std::vector<Ref<UpgradeGraph>>& Graphs() const { return _graphs; }
    const UpgradeContainer& Container() const { return _container; }

    /// Whether the node with that id counts as bought.
    bool Get(const UpgradeGraph& graph, int index);
    /// Marks a node; paying for it is the caller's part.
    void Set(const UpgradeGraph& graph, int index, bool value);
    NodeState GetUpgradeState(const UpgradeGraph& graph, const Node& node);
    /// The node, if it is an effects node that counts as bought.
    const EffectsNode* TryGetEffect(const UpgradeGraph& graph, int index);

    /// The base value, raised or lowered by each bought amount in turn. For set-up, not for every frame.
    float GetAmount(const UpgradeGraph& graph, Effect effect, float baseValue, bool increase);
    /// The base value, divided by each bought amount.
    float GetSlowAmount(const UpgradeGraph& graph, Effect effect, float baseValue);
    /// The highest unlocked level, from 0, by tower kind. Locked kinds are absent.
    std::map<int, int> GetOpenTowers();
    /// The highest bought of a graph's older level nodes, from 0, or -1.
    int GetLasOpenLevel(const UpgradeGraph& graph);

    /// The hints of the purchases made since the last call.
    std::vector<Ref<Hint>> GetHintsToShow();
    /// Sets `Cheapest` to the cheapest node not bought that costs less than the skill points, or to nothing.
    void GetCheapestUpgrade();
    Node* Cheapest() const { return _cheapest; }

    /// Undoes every purchase and gives back the points paid.
    int ResetAllUpgrades();
    /// Undoes every purchase and drops the skill points.
    void ResetAll();
    /// In memory only, until the next `Load`.
    void OpenEverything();

private:
    JsonPlayerPrefs& Prefs() const;
    bool IsMarked(const UpgradeGraph& graph, int index);
    void MarkAll(bool value);
    std::vector<float> BoughtAmounts(const UpgradeGraph& graph, Effect effect);
    void CheckAchievement();
    void Forget();

    std::vector<Ref<UpgradeGraph>> _graphs;
    std::vector<Ref<TowerBase>> _towers;  ///< The first level of each kind.
    UpgradeContainer _container;
    int _skillPoints = 0;
    Ref<SaveManager> _save;
    Ref<Node> _cheapest;
};

}  // namespace Quorvil
