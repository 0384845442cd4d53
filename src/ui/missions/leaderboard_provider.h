#pragma once

#include <vector>

#include "core/store/i_store_provider.h"

namespace Quorvil {

/// Boards by mission and difficulty. The game's own boards, one for each mission, are `IStoreProvider`'s.
class ILeaderboardProvider {
public:
    virtual ~ILeaderboardProvider() = default;

    virtual void Push(int level, int difficulty, int score) = 0;
    /// Those around the player's own.
    virtual std::vector<LeaderboardEntry> GetEntriesCentered() = 0;
    virtual std::vector<LeaderboardEntry> GetEntriesFriends() = 0;
};

/// The store has no such boards: a score goes nowhere, and reading throws `std::logic_error`.
class OculusLeaderboardProvider : public ILeaderboardProvider {
public:
    void Push(int level, int difficulty, int score) override;
    std::vector<LeaderboardEntry> GetEntriesCentered() override;
    std::vector<LeaderboardEntry> GetEntriesFriends() override;
};

}  // namespace Quorvil
