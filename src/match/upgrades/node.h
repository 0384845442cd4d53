#pragma once

#include <vector>

#include "core/localization/localized_string.h"
#include "core/prelude.h"
#include "engine/assets/asset.h"
#include "match/upgrades/effect.h"

namespace Engine {
class Sprite;
}

namespace Quorvil {

class Hint;
class UpgradeGraph;

/// What the upgrade screen says about a node.
class Description : public Asset {
public:
    void Describe(Fields& fields) override;

    LocalizedString Title;
    LocalizedString Text;
};

/// One thing to buy in an upgrade graph.
class Node : public Asset {
public:
    void Describe(Fields& fields) override;
    /// For developers; the player reads `Description`.
    virtual std::string Title() const { return "Title"; }

    Ref<UpgradeGraph> Graph;
    int Id = 0;           ///< Its key in the save, so it must never be given to another node of its graph.
    bool Bought = false;  ///< A designer's mark. What the player owns is the upgrade manager's to say.
    int Cost = 0;         ///< Skill points.
    bool OpenByDefault = false;
    /// The mission whose win lets a root be bought, or makes a free node count as bought.
    int OpenAt = -1;
    Ref<Quorvil::Hint> Hint;  ///< Shown at the start of the level after its purchase.
    bool IsStart = false;
    Ref<Sprite> Icon;
    Ref<Quorvil::Description> Description;
};

/// Scales values of the object that its graph belongs to.
class EffectsNode : public Node {
public:
    struct Entry {
        Quorvil::Effect Effect = Quorvil::Effect::Damage;
        float Amount = 0;  ///< A fraction; for a slow a divisor, for base repair health a second.

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    std::vector<Entry> Effects;
};

/// Unlocks a tower kind, or its next level.
class LevelNode : public Node {
public:
    void Describe(Fields& fields) override;

    int Level = 0;
};

}  // namespace Quorvil
