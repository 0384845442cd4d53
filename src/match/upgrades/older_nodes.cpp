/*
 * Keeps further node kinds loadable and gives them a readable title. Most of them differ only in a
 * title pattern and a data key, which they pass to NumberNode. They derive from Node and not from
 * EffectsNode, so the upgrade manager passes them over when it gathers amounts.
 */
#include "match/upgrades/older_nodes.h"

#include "engine/assets/fields.h"

namespace Quorvil::OlderNodes {

void Level::Describe(Fields& fields) {
    Node::Describe(fields);
    fields.Optional("Number", Number);
}

/// A kind whose title shows its one number.
class NumberNode : public Node {
public:
    void Describe(Fields& fields) override {
        Node::Describe(fields);
        fields.Optional(_field, _number);
    }
    // The pattern is known only at run time, hence fmt::runtime. "Damage {0}%" with the number 15
    // gives "Damage 15%".
    std::string Title() const override { return fmt::format(fmt::runtime(_title), _number); }

protected:
    // Both views are kept without copying, so the arguments must outlive the node, as string
    // literals do.
    explicit NumberNode(std::string_view title, std::string_view field = "Percents") : _title(title), _field(field) {}

private:
    std::string_view _title;
    std::string_view _field;
    float _number = 0;
};

// clang-format off
struct Damage : NumberNode { Damage() : NumberNode("Damage {0}%") {} };
struct FireRate : NumberNode { FireRate() : NumberNode("Fire rate {0}%") {} };
struct RotateSpeed : NumberNode { RotateSpeed() : NumberNode("Rotate speed {0}%") {} };
struct Radius : NumberNode { Radius() : NumberNode("Radius {0}%") {} };
struct CooldownReduction : Radius {};
struct CostReduction : NumberNode { CostReduction() : NumberNode("Cost -{0}%") {} };
struct SlowAmount : NumberNode { SlowAmount() : NumberNode("Slow duration {0}") {} };
// The second argument is the key read from the data in place of the default "Percents", so it has
// to match what the graph's file uses.
struct HarvesterCost : NumberNode { HarvesterCost() : NumberNode("Harvester cost -{0}%", "Percent") {} };
struct HealthPoints : NumberNode { HealthPoints() : NumberNode("HP {0}%", "Percent") {} };
struct HpRestore : NumberNode { HpRestore() : NumberNode("Hp Restore {0}%", "PerSecond") {} };
// clang-format on

REGISTER_TYPE(Level);
REGISTER_TYPE(Damage);
REGISTER_TYPE(FireRate);
REGISTER_TYPE(RotateSpeed);
REGISTER_TYPE(Radius);
REGISTER_TYPE(CooldownReduction);
REGISTER_TYPE(CostReduction);
REGISTER_TYPE(SlowAmount);
REGISTER_TYPE(HarvesterCost);
REGISTER_TYPE(HealthPoints);
REGISTER_TYPE(HpRestore);

}  // namespace Quorvil::OlderNodes
