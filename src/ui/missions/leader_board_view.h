#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/views/base_view.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Quorvil {

class MissionInfo;
struct LeaderboardEntry;

/// A mission's best scores, of everyone and of the player's friends.
class LeaderBoardView : public BaseView {
public:
    void Describe(Fields& fields) override;

    /// Starts over with the board of a mission's scene name.
    void Setup(const std::string& level);
    void ResetIcons();
    Routine WaitForConnection();

private:
    void Start() override;
    void OnHide() override { _waitRoutine.Stop(); }

    void OnGlobalEntries(const std::vector<LeaderboardEntry>& entries);
    void RequestFriends();
    void ShowSpinners(bool shown);

    // Each holds the rows of one list, top first.
    Ref<SceneObject> _globalEntries;
    Ref<SceneObject> _friendsEntries;
    Ref<Button> _closeButton;
    Ref<MissionInfo> _missionInfo;
    Ref<SceneObject> _noConnection;
    Ref<SceneObject> _loadingFriends;
    Ref<SceneObject> _loadingGlobal;

    std::string _level;
    std::unique_ptr<Tracked> _request;  ///< Owns the replies, so that none reaches the board that is shown next.
    RoutineHandle _waitRoutine;
};

}  // namespace Quorvil
