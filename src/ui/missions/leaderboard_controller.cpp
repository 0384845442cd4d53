/*
 * Builds board names from a level and a difficulty, and hides the rows of a panel.
 */
#include "ui/missions/leaderboard_controller.h"

#include <array>

#include "engine/assets/fields.h"
#include "ui/missions/leader_board_entry_view.h"

namespace Quorvil {

REGISTER_TYPE(LeaderboardController);

std::string LeaderboardTools::GetApiName(int level, int difficulty) {
    const std::string_view name = LeaderboardController::GetDifficultyName(difficulty);
    // The underscore comes only with a name: level 4 gives "level4_easy" for difficulty 0 and
    // plain "level4" for 3.
    return fmt::format("level{}{}{}", level, name.empty() ? "" : "_", name);
}

std::string_view LeaderboardController::GetDifficultyName(int id) {
    constexpr std::array Names{"easy", "normal", "hard"};
    // Both bounds are checked, since a negative id would read before the array.
    return id >= 0 && id < std::ssize(Names) ? Names[id] : "";
}

void LeaderboardController::Describe(Fields& fields) {
    fields.Optional("Entries", _entries);
}

void LeaderboardController::Show(int levelIndex, int difficulty) {
    for (const auto& entry : _entries) entry->Object().SetActive(false);
}

}  // namespace Quorvil
