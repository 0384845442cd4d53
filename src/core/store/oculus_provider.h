#pragma once

#include <memory>
#include <optional>

#include "core/store/i_store_provider.h"

namespace Engine {
class Store;
}

namespace Quorvil {

/// The game's achievements and leaderboards on the engine's store. It also watches for the headset being taken off.
class OculusProvider : public Component, public IStoreProvider {
public:
    /// Excuses one removal of the headset from pausing the level.
    static inline bool IgnoreUnmount = false;
    /// Whether the headset is on the player's head.
    static bool Mounted();
    /// Raised by a removal that is not excused. A level pauses on it.
    static Signal<>& HeadsetRemoved();

    OculusProvider();
    ~OculusProvider() override;

    void Initialize() override;
    bool OpenAchievement(std::string_view achievementName) override;
    bool AddAchievementProgress(std::string_view statName, int amount) override;
    /// Always -1: the store itself unlocks a counted achievement at its target.
    int GetAchievementProgress(std::string_view name) override { return -1; }
    void GetLeaderboardGlobal(const Tracked* owner, std::string_view level, EntriesCallback callback,
                              ErrorCallback error) override;
    void GetLeaderboardFriends(const Tracked* owner, std::string_view level, EntriesCallback callback,
                               ErrorCallback error) override;
    void AddToLeaderBoards(std::string_view level, int score, int stars) override;
    void ResetAchievements() override {}

    Store& GetStore() const { return *_store; }

    std::optional<std::string> User;  ///< Nothing until the store has answered.

private:
    void OnUnmounted();

    std::unique_ptr<Store> _store;
};

}  // namespace Quorvil
