#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace Quorvil {

class LeaderBoardEntryView;

/// Boards by difficulty. The store keeps one board for each mission, so these have names but no entries.
namespace LeaderboardTools {

/// Such as "level7_hard"; without a suffix for an unknown difficulty.
std::string GetApiName(int level, int difficulty);

}  // namespace LeaderboardTools

class LeaderboardController : public Component {
public:
    /// Empty for an unknown one.
    static std::string_view GetDifficultyName(int id);

    void Describe(Fields& fields) override;
    /// Hides every row.
    void Show(int levelIndex, int difficulty);

private:
    std::vector<Ref<LeaderBoardEntryView>> _entries;
};

}  // namespace Quorvil
