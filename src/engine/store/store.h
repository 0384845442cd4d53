#pragma once

#include <future>
#include <map>

#include "engine/base/ref.h"
#include "engine/scene/time.h"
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
/// The disk is left to another thread. A reply comes in a later frame, unless its owner is gone by then, and once.
/// A write that finds the file held by another game is kept and tried again, ever less often, together with what is
/// asked later and in the order asked, and replied to once it is done; a read is answered at once with the failure.
/// What has been asked for is written before the store ends, unless another game holds the file even then: the store
/// gives up after a few seconds, with a warning that names what was not written.
class Store : public Tracked {
public:
    template <class T>
    using Callback = std::function<void(const StoreReply<T>&)>;
    using Done = std::function<void(const std::string& error)>;

    /// The longest wait between two tries of the writes that found the file busy, in seconds of real time.
    static constexpr float MostSecondsBetweenTries = 30;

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

    /// Waits for the disk and makes every reply now, but for the writes that the file was too busy to take, which wait
    /// for their next try. For tests, whose stepped clock would outrun any disk.
    void Flush();

private:
    struct Request {
        Ref<const Tracked> Owner;
        std::function<void(StoreDatabase&)> Work;  ///< Runs on the other thread.
        Done Reply;
        std::string Change;  ///< What a write changes, worded for the log. None for a read.
    };
    struct Outcome {
        std::string Error;  ///< Empty on success.
        bool Busy = false;
    };

    template <class T, class Query>
    void Ask(const Tracked* owner, Query query, Callback<T> reply);
    void Write(const Tracked* owner, std::function<void(StoreDatabase&)> work, Done reply, std::string change);
    void Poll();
    bool CanStart() const;
    void StartBatch();
    /// Whether the file was busy.
    bool FinishBatch();

    std::string _user;
    std::map<std::string, int> _countTargets;
    StoreDatabase _database;
    std::vector<Request> _waiting;   ///< The writes kept from a busy file come first.
    std::size_t _kept = 0;           ///< How many of those wait for `_nextTry`.
    float _secondsBetweenTries = 0;  ///< Real time, doubled by each try that finds the file busy; 0 once one is not.
    Deadline _nextTry;
    std::string _busy;              ///< The failure of the last try that found the file busy.
    std::vector<Request> _batch;    ///< One transaction, so that a locked file costs one wait however many ask.
    std::future<Outcome> _outcome;  ///< Valid while a batch is out.
};

}  // namespace Engine
