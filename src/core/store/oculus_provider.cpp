/*
 * Passes achievement and leaderboard requests on to a Store, and turns the headset's unmount
 * events into HeadsetRemoved. Initialize has to run before any request, since it creates the
 * store. Results arrive later through callbacks, so the `true` that the achievement calls return
 * means that the request was made, not that it succeeded.
 */
#include "core/store/oculus_provider.h"

#include "core/content/missions.h"
#include "engine/assets/fields.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/xr/xr.h"

namespace Quorvil {
namespace {

constexpr int LeaderboardLength = 11;

struct StoreSettings : Asset {
    std::string ApplicationId;
    std::map<std::string, int> CountTargets;

    void Describe(Fields& fields) override {
        fields.Required("ApplicationId", ApplicationId);
        fields.Required("CountTargets", CountTargets);
    }
};
REGISTER_TYPE(StoreSettings);

// Kept in the world, so that HeadsetRemoved can be static and needs no provider to subscribe to.
struct Removals {
    Signal<> Unexcused;
};

// Serves as the callback for requests whose outcome matters only to the log. An empty string means
// that there was no error.
void LogError(const std::string& error) {
    if (!error.empty()) Log::Info("{}", error);
}

// Goes from scene name to mission number and back, so the board is named by the mission's own
// scene name, however `level` was written.
std::string BoardOf(std::string_view level) {
    return Missions::SceneName(Missions::NumberOfScene(level));
}

}  // namespace

OculusProvider::OculusProvider() = default;
OculusProvider::~OculusProvider() = default;

bool OculusProvider::Mounted() {
    return XR::IsMounted();
}

Signal<>& OculusProvider::HeadsetRemoved() {
    return World::Get<Removals>().Unexcused;
}

void OculusProvider::Initialize() {
    const auto& settings = Assets::Load<StoreSettings>("Data/Settings/Store");
    _store = std::make_unique<Store>(settings.ApplicationId, settings.CountTargets);
    _store->GetLoggedInUser(this, [this](const auto& reply) { User = reply.Value; });

    // The flag is static, so an excuse left over from an earlier provider is dropped here.
    IgnoreUnmount = false;
    XR::Unmounted().Subscribe(this, &OculusProvider::OnUnmounted);
}

void OculusProvider::OnUnmounted() {
    // Reading the excuse also clears it: after one excused removal, the next one is announced.
    if (!std::exchange(IgnoreUnmount, false)) HeadsetRemoved().Emit();
}

bool OculusProvider::OpenAchievement(std::string_view achievementName) {
    _store->Unlock(this, std::string(achievementName), LogError);
    return true;
}

bool OculusProvider::AddAchievementProgress(std::string_view statName, int amount) {
    _store->AddCount(this, std::string(statName), amount, LogError);
    return true;
}

void OculusProvider::GetLeaderboardGlobal(const Tracked* owner, std::string_view level, EntriesCallback callback,
                                          ErrorCallback error) {
    // The reply comes after this call has returned, so the lambda holds its own copies of both
    // callbacks.
    _store->ReadBoard(owner, BoardOf(level), LeaderboardLength, [=, this](const auto& reply) {
        LogError(reply.Error);
        // `error` may be empty, but `callback` may not: it is called below without a test.
        if (!reply.Error.empty()) return error ? error() : void();
        std::vector<LeaderboardEntry> entries;
        entries.reserve(reply.Value.size());
        for (const auto& [rank, user, score] : reply.Value) {
            // While `User` holds nothing the comparison is false, so a board that arrives before
            // the login reply marks no entry as the player's.
            entries.push_back({rank, user, static_cast<int>(score), user == User});
        }
        callback(entries);
    });
}

void OculusProvider::GetLeaderboardFriends(const Tracked* owner, std::string_view level, EntriesCallback callback,
                                           ErrorCallback error) {
    // Everyone who shares the store is a friend.
    GetLeaderboardGlobal(owner, level, std::move(callback), std::move(error));
}

void OculusProvider::AddToLeaderBoards(std::string_view level, int score, int stars) {
    _store->WriteScore(this, BoardOf(level), score, LogError);
}

}  // namespace Quorvil
