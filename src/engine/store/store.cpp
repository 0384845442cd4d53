/*
 * Queues achievement, score and board requests and runs them in batches, each as one transaction
 * on a worker thread. Poll collects a finished batch and starts the next once a frame, so replies
 * come on the thread that steps the world. While a batch runs, _batch and _database are the
 * worker's, and new requests gather in _waiting. When the store is held up, writes are kept and
 * tried again at growing intervals, while reads are answered with the error.
 */
#include "engine/store/store.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <thread>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr float FirstSecondsBetweenTries = 1;
constexpr auto BetweenTriesAtTheEnd = std::chrono::milliseconds(100);

std::string LoginName() {
    const passwd* user = getpwuid(geteuid());
    return user ? user->pw_name : std::to_string(geteuid());
}

std::filesystem::path StoreFile() {
    const char* shared = std::getenv("QUORVIL_STORE");
    // Made absolute at once, so that a later change of the working folder does not matter.
    return std::filesystem::absolute(shared && *shared ? shared : World::Options().PlayerFolder / "store.sqlite");
}

}  // namespace

// The database is given _user, so the class has to declare _user before it: members are
// initialised in the order of declaration.
Store::Store(std::string application, std::map<std::string, int> countTargets)
    : _user(LoginName()),
      _countTargets(std::move(countTargets)),
      _database(StoreFile(), std::move(application), _user) {
    World::On(Phase::Input).Subscribe(this, &Store::Poll);
}

Store::~Store() {
    // Without an owner a request gets no reply, but its work still runs. The worker reads only
    // Work, so even a running batch can be changed here.
    for (auto* requests : {&_batch, &_waiting}) {
        for (Request& request : *requests) request.Owner = nullptr;
    }
    // Quitting must not hang on another game that keeps the file, or on a full disk: the kept writes get the tries
    // that fit a short wait.
    const auto giveUp = std::chrono::steady_clock::now() + MostWaitAtTheEnd;
    Flush();
    while (!_waiting.empty() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(BetweenTriesAtTheEnd);
        // A default deadline has already passed. The world's clock stands still here, so the one
        // set by the failed try would not come.
        _nextTry = {};
        Flush();
    }
    if (_waiting.empty()) return;
    std::string changes;
    // Only kept writes can be left by now, and those have a Change to name.
    for (const Request& request : _waiting) changes += (changes.empty() ? "" : ", ") + request.Change;
    Log::Warning("{}. Not written: {}", _failure, changes);
}

template <class T, class Query>
void Store::Ask(const Tracked* owner, Query query, Callback<T> reply) {
    // Filled by the worker and read by the reply after the batch has ended, so it needs no lock. A
    // later request can still fail the batch once the value is there, hence a reply has to go by
    // the error.
    const auto value = std::make_shared<T>();
    _waiting.push_back({owner, [=](StoreDatabase& database) { *value = query(database); },
                        [=](const std::string& error) {
                            reply({*value, error});
                        }});
}

void Store::Write(const Tracked* owner, std::function<void(StoreDatabase&)> work, Done reply, std::string change) {
    // A non-empty Change is what marks a request as a write to be kept.
    _waiting.push_back({owner, std::move(work), std::move(reply), std::move(change)});
}

void Store::GetLoggedInUser(const Tracked* owner, Callback<std::string> reply) {
    // The login needs no disk, so the answer holds however busy or broken the file is.
    _waiting.push_back({owner, {}, [user = _user, reply = std::move(reply)](const std::string&) { reply({user}); }});
}

void Store::Unlock(const Tracked* owner, std::string achievement, Done reply) {
    std::string change = fmt::format("the achievement {}", achievement);
    Write(
        owner, [=](StoreDatabase& database) { database.Unlock(achievement); }, std::move(reply), std::move(change));
}

void Store::AddCount(const Tracked* owner, std::string achievement, std::int64_t amount, Done reply) {
    const auto found = _countTargets.find(achievement);
    // Looked up here, so that the worker does not touch the map. An achievement without a target
    // passes nullopt.
    const auto target = found == _countTargets.end() ? std::nullopt : std::optional(found->second);
    std::string change = fmt::format("{} towards {}", amount, achievement);
    Write(
        owner, [=](StoreDatabase& database) { database.AddCount(achievement, amount, target); }, std::move(reply),
        std::move(change));
}

void Store::WriteScore(const Tracked* owner, std::string board, std::int64_t score, Done reply) {
    std::string change = fmt::format("the score {} on {}", score, board);
    Write(
        owner, [=](StoreDatabase& database) { database.WriteScore(board, score); }, std::move(reply),
        std::move(change));
}

void Store::ReadBoard(const Tracked* owner, std::string board, int count, Callback<std::vector<StoreEntry>> reply) {
    Ask(
        owner, [=](StoreDatabase& database) { return database.ReadBoard(board, count); }, std::move(reply));
}

void Store::ReadUnlocked(const Tracked* owner, Callback<std::vector<std::string>> reply) {
    Ask(owner, std::mem_fn(&StoreDatabase::Unlocked), std::move(reply));
}

void Store::Flush() {
    if (_outcome.valid()) FinishBatch();
    // Not again once a try has failed, lest a reply that asks anew keep it going.
    while (CanStart()) {
        StartBatch();
        if (FinishBatch()) return;
    }
}

void Store::Poll() {
    // A wait of zero only asks whether the worker is done, so the frame is not held up.
    if (_outcome.valid() && _outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready) FinishBatch();
    if (CanStart()) StartBatch();
}

bool Store::CanStart() const {
    // What is new is tried at once, since the other game may have let go meanwhile; what was kept waits its turn.
    return !_outcome.valid() && (_waiting.size() > _kept || (!_waiting.empty() && _nextTry.HasPassed()));
}

void Store::StartBatch() {
    _batch = std::exchange(_waiting, {});
    _kept = 0;
    // The policy must be async: a deferred task would never report ready to Poll.
    _outcome = std::async(std::launch::async, [this]() -> Outcome {
        try {
            _database.Transact([this] {
                for (const Request& request : _batch) {
                    if (request.Work) request.Work(_database);
                }
            });
            return {};
        } catch (const StoreHeldUp& failure) {
            // The one failure after which writes are kept. Any other ends the whole batch, and its
            // error goes to the replies.
            return {failure.what(), true};
        } catch (const std::exception& failure) {
            return {failure.what()};
        }
    });
}

bool Store::FinishBatch() {
    // Blocks if the worker is still busy, and leaves _outcome invalid, without which CanStart
    // would refuse the next batch.
    const Outcome outcome = _outcome.get();
    for (const std::string& warning : _database.TakeWarnings()) Log::Warning("{}", warning);
    std::vector<Request> kept;
    for (Request& request : std::exchange(_batch, {})) {
        if (outcome.KeepsWrites && !request.Change.empty()) {
            kept.push_back(std::move(request));
        } else if (request.Owner) {
            Guarded(request.Owner, [&] { request.Reply(outcome.Error); });
        }
    }
    if (!outcome.KeepsWrites) {
        _secondsBetweenTries = 0;
        return false;
    }
    // Before what the replies have asked for, so that the writes keep their order.
    _waiting.insert(_waiting.begin(), std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
    // Moving the elements out has not changed the vector's size.
    _kept = kept.size();
    _failure = outcome.Error;
    // After a success the wait is 0, which doubles to 0 and is lifted to 1; further failures give
    // 2, 4 and so on up to the limit.
    _secondsBetweenTries = std::clamp(_secondsBetweenTries * 2, FirstSecondsBetweenTries, MostSecondsBetweenTries);
    _nextTry = Deadline(_secondsBetweenTries, TimeKind::Real);
    return true;
}

}  // namespace Engine
