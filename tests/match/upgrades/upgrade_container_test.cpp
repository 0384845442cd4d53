#include "match/upgrades/upgrade_container.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Quorvil {
namespace {

TEST(UpgradeContainer, AHugeRecordIsWrittenInTimeInLineWithItsSizeAndInItsOrder) {
    UpgradeContainer few;
    few.Data["Rocket"] = {{10, false}, {2, true}};
    few.Data["Cannon"] = {};
    few.BoughtUpgrades = {{"Rocket", 2}};
    EXPECT_EQ(few.ToJson(), R"({
  "Data": {
    "Cannon": {},
    "Rocket": {
      "2": true,
      "10": false
    }
  },
  "BoughtUpgrades": [
    {
      "Type": "Rocket",
      "Id": 2
    }
  ]
})");

    // Each member looked for among all before it, either of these would take over half an hour and end the test at its
    // timeout. In line with their number, they take a few seconds.
    const struct { int graphs, nodes; } sizes[] = {{1, 2'000'000}, {1'500'000, 1}};
    for (const auto& size : sizes) {
        UpgradeContainer many;
        for (int graph = 0; graph < size.graphs; ++graph) {
            UpgradeContainer::Flags& flags = many.Data[fmt::format("G{:07}", graph)];
            for (int node = 0; node < size.nodes; ++node) flags[node] = node % 2 == 0;
        }
        const std::string text = many.ToJson();
        const int lastNode = size.nodes - 1;
        EXPECT_NE(text.find(fmt::format(R"("G{:07}": {{)", size.graphs - 1)), std::string::npos) << size.graphs;
        EXPECT_NE(text.find(fmt::format(R"("{}": {})", lastNode, lastNode % 2 == 0)), std::string::npos) << size.graphs;
    }
}

}  // namespace
}  // namespace Quorvil
