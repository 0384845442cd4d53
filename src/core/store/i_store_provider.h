#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/context/i_service.h"
#include "core/prelude.h"

namespace Quorvil {

struct LeaderboardEntry {
    int Index = 0;  ///< The rank.
    std::string Name;
    int Score = 0;
    bool Player = false;  ///< It is the logged-in user's.
};

/// Achievements and leaderboards. Requests complete in later frames, and their errors are only logged.
/// A `level` is a mission's scene name.
class IStoreProvider : public IService {
public:
    using EntriesCallback = std::function<void(const std::vector<LeaderboardEntry>&)>;
    using ErrorCallback = std::function<void()>;

    virtual bool OpenAchievement(std::string_view achievementName) = 0;
    virtual bool AddAchievementProgress(std::string_view statName, int amount) = 0;
    virtual int GetAchievementProgress(std::string_view name) = 0;
    /// Neither callback is made once `owner` is gone.
    virtual void GetLeaderboardGlobal(const Tracked* owner, std::string_view level, EntriesCallback callback,
                                      ErrorCallback error) = 0;
    virtual void GetLeaderboardFriends(const Tracked* owner, std::string_view level, EntriesCallback callback,
                                       ErrorCallback error) = 0;
    virtual void AddToLeaderBoards(std::string_view level, int score, int stars) = 0;
    virtual void ResetAchievements() = 0;
};

/// "TREASURER" is earned by mining more than this.
inline constexpr int TreasurerThreshold = 4998;

}  // namespace Quorvil
