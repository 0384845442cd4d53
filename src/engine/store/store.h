#pragma once

#include <future>
#include <map>

#include "engine/base/ref.h"
#include "engine/store/store_database.h"

namespace Engine {

template <class T>
struct StoreReply {
    T Value{};
    std::string Error;  ///< Empty on success.
};

/// Achievements and leaderboards in one SQLite file: beside the player's files, or where QUORVIL_STORE points, so that
/// a household can share one. The user is the system's login, and the file's other users are their friends.
///
/// The disk is left to another thread. A reply comes in a later frame, unless its owner is gone by then; what has been
/// asked for is written before the store ends.
class Store : public Tracked {
public:
    template <class T>
    using Callback = std::function<void(const StoreReply<T>&)>;
    using Done = std::function<void(const std::string& error)>;

    /// `countTargets` has the count at which each counted achievement unlocks.
    Store(std::string application, std::map<std::string, int> countTargets);
    ~Store() override;

    void GetLoggedInUser(const Tracked* owner, Callback<std::string> reply);
    void Unlock(const Tracked* owner, std::string achievement, Done reply);
    void AddCount(const Tracked* owner, std::string achievement, std::int64_t amount, Done reply);
    void WriteScore(const Tracked* owner, std::string board, std::int64_t score, Done reply);
    /// All users of the file are friends, so this is the global board and the friends' alike.
    void ReadBoard(const Tracked* owner, std::string board, int count, Callback<std::vector<StoreEntry>> reply);
    void ReadUnlocked(const Tracked* owner, Callback<std::vector<std::string>> reply);

    /// Waits for the disk and makes every reply now. For tests, whose stepped clock would outrun any disk.
    void Flush();

private:
    struct Request {
        Ref<const Tracked> Owner;
        std::function<void(StoreDatabase&)> Work;  ///< Runs on the other thread.
        Done Reply;
    };

    template <class T, class Query>
    void Ask(const Tracked* owner, Query query, Callback<T> reply);
    void Poll();
    void StartBatch();
    void FinishBatch();

    std::string _user;
    std::map<std::string, int> _countTargets;
    StoreDatabase _database;
    std::vector<Request> _waiting;
    std::vector<Request> _batch;      ///< One transaction, so that a locked file costs one wait however many ask.
    std::future<std::string> _error;  ///< Valid while a batch is out.
};

}  // namespace Engine
