#pragma once

#include "match/upgrades/node.h"

/// Node kinds that a graph may still hold. They have a title and scale nothing.
namespace Quorvil::OlderNodes {

class Level : public Node {
public:
    void Describe(Fields& fields) override;
    std::string Title() const override { return fmt::format("Level {0}", Number); }

    int Number = 0;
};

}  // namespace Quorvil::OlderNodes
