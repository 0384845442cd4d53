/*
 * Shows a mission's scores in two lists, everyone's first and the friends' a moment later. Setup
 * empties both and asks the store for the global board; the reply fills its list and schedules
 * RequestFriends, while the other callback starts WaitForConnection. The replies and the delayed
 * call are tied to _request, which Setup replaces for each board.
 */
#include "ui/missions/leader_board_view.h"

#include "core/context/qv_project_context.h"
#include "core/routines/coroutine_runner.h"
#include "core/store/i_store_provider.h"
#include "engine/assets/fields.h"
#include "engine/canvas/controls/button.h"
#include "ui/missions/leader_board_entry_view.h"
#include "ui/missions/mission_info.h"

namespace Quorvil {

namespace {

constexpr float FriendsDelay = 0.3f;
constexpr float ConnectionWait = 3;

/// Rows without an entry are hidden.
void Fill(const SceneObject& list, const std::vector<LeaderboardEntry>& entries) {
    // Hidden rows are included because an earlier fill may have hidden some that are needed now.
    const auto rows = list.GetAllInChildren<LeaderBoardEntryView>(Inactive::Include);
    // With ten rows and three entries, rows 0 to 2 are set and 3 to 9 hidden. Entries beyond the
    // last row are not shown.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->Object().SetActive(i < entries.size());
        if (i < entries.size()) rows[i]->Set(entries[i]);
    }
}

}  // namespace

REGISTER_TYPE(LeaderBoardView);

void LeaderBoardView::Describe(Fields& fields) {
    fields.Required("GlobalEntries", _globalEntries);
    fields.Required("FriendsEntries", _friendsEntries);
    fields.Required("CloseButton", _closeButton);
    fields.Required("MissionInfo", _missionInfo);
    fields.Required("NoConnection", _noConnection);
    fields.Required("LoadingFriends", _loadingFriends);
    fields.Required("LoadingGlobal", _loadingGlobal);
}

void LeaderBoardView::Start() {
    Init();
    _closeButton->Clicked.Subscribe(this, [this] {
        Hide();
        _missionInfo->Fade(1, FadeSeconds);
    });
}

void LeaderBoardView::Setup(const std::string& level) {
    _level = level;
    _request = std::make_unique<Tracked>();
    // A wait left from the previous board would otherwise put its sign over this one.
    _waitRoutine.Stop();
    ResetIcons();
    ShowSpinners(true);
    Fill(*_globalEntries, {});
    Fill(*_friendsEntries, {});
    QVProjectContext::Resolve<IStoreProvider>()->GetLeaderboardGlobal(
        _request.get(), level, [this](const auto& entries) { OnGlobalEntries(entries); },
        [this] { _waitRoutine = Run(WaitForConnection()); });
}

void LeaderBoardView::OnGlobalEntries(const std::vector<LeaderboardEntry>& entries) {
    ResetIcons();
    Fill(*_globalEntries, entries);
    CoroutineRunner::RunIn(
        _request.get(), FriendsDelay, [this] { RequestFriends(); }, true);
}

// A failure here is ignored, which leaves the friends' list as empty as Setup made it.
void LeaderBoardView::RequestFriends() {
    QVProjectContext::Resolve<IStoreProvider>()->GetLeaderboardFriends(
        _request.get(), _level, [this](const auto& entries) { Fill(*_friendsEntries, entries); }, [] {});
}

Routine LeaderBoardView::WaitForConnection() {
    ShowSpinners(true);
    co_await Seconds(ConnectionWait);
    // Also hides the no-connection sign, so it has to come before the sign is switched on.
    ResetIcons();
    _noConnection->SetActive(true);
}

void LeaderBoardView::ResetIcons() {
    _noConnection->SetActive(false);
    ShowSpinners(false);
}

void LeaderBoardView::ShowSpinners(bool shown) {
    _loadingGlobal->SetActive(shown);
    _loadingFriends->SetActive(shown);
}

}  // namespace Quorvil
