/*
 * Meets the interface for boards by difficulty without keeping any: a push only builds the board's
 * name.
 */
#include "ui/missions/leaderboard_provider.h"

#include <stdexcept>

#include "ui/missions/leaderboard_controller.h"

namespace Quorvil {

void OculusLeaderboardProvider::Push(int level, int difficulty, int score) {
    [[maybe_unused]] const std::string board = LeaderboardTools::GetApiName(level, difficulty);
}

std::vector<LeaderboardEntry> OculusLeaderboardProvider::GetEntriesCentered() {
    throw std::logic_error("boards by difficulty are not implemented");
}

std::vector<LeaderboardEntry> OculusLeaderboardProvider::GetEntriesFriends() {
    // Never returns, as the call throws, so callers get the exception and not an empty list.
    return GetEntriesCentered();
}

}  // namespace Quorvil
