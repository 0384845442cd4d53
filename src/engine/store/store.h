#pragma once

#include <chrono>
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
/// A write held up by what passes by itself (`StoreHeldUp`), such as another game that holds the file or a full disk,
/// is kept and tried again, ever less often, together with what is asked later and in the order asked, and replied to
/// once it is done; a read is answered at once with the failure. What has been asked for is written before the store
/// ends, unless it still fails then: the store gives up after a few seconds, with a warning that names what was not
/// written. A write that fails for any other reason, such as a file that the store refuses as it stands or damage in
/// one row, is answered at once with the failure, of which the log has one warning, so that it holds up neither the
/// writes asked later nor quitting, and does not fill the log.
class Store : public Tracked {
public:
    template <class T>
    using Callback = std::function<void(const StoreReply<T>&)>;
    using Done = std::function<void(const std::string& error)>;

    /// The longest wait between two tries of the kept writes, in seconds of real time.
    static constexpr float MostSecondsBetweenTries = 30;
    /// The longest that quitting tries the kept writes again, besides the try that is out by then, which SQLite lets
    /// wait for half a second on a busy file.
    static constexpr auto MostWaitAtTheEnd = std::chrono::seconds(2);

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

    /// Waits for the disk and makes every reply now, but for the writes kept from a failed try, which wait for their
    /// next. For tests, whose stepped clock would outrun any disk.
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
        bool KeepsWrites = false;
    };

    template <class T, class Query>
    void Ask(const Tracked* owner, Query query, Callback<T> reply);
    void Write(const Tracked* owner, std::function<void(StoreDatabase&)> work, Done reply, std::string change);
    void Poll();
    bool CanStart() const;
    void StartBatch();
    /// Whether the batch failed and its writes were kept.
    bool FinishBatch();

    std::string _user;
    std::map<std::string, int> _countTargets;
    StoreDatabase _database;
    std::vector<Request> _waiting;   ///< The writes kept from a failed try come first.
    std::size_t _kept = 0;           ///< How many of those wait for `_nextTry`.
    float _secondsBetweenTries = 0;  ///< Real time, doubled by each try that fails; 0 once one does not.
    Deadline _nextTry;
    std::string _failure;           ///< Of the last try whose writes were kept.
    std::vector<Request> _batch;    ///< One transaction, so that a locked file costs one wait however many ask.
    std::future<Outcome> _outcome;  ///< Valid while a batch is out.
};

}  // namespace Engine
