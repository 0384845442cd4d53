#pragma once

#include "core/prelude.h"

namespace Quorvil {

class Node;
class UpgradeGraph;
class UpgradeScreen;

/// The view of one upgrade graph: the buttons below it stand for the graph's nodes.
class UpgradeTree : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    void Setup(UpgradeScreen& screen);
    void Refresh();
    /// False when the player has too few skill points.
    bool Buy(const Node& node);

    Ref<UpgradeGraph> Graph;

private:
    void Start() override { Refresh(); }

    Ref<UpgradeScreen> _screen;
};

}  // namespace Quorvil
