#include "engine/store/store.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

std::string LoginName() {
    const passwd* user = getpwuid(geteuid());
    return user ? user->pw_name : std::to_string(geteuid());
}

std::filesystem::path StoreFile() {
    const char* shared = std::getenv("QUORVIL_STORE");
    return std::filesystem::absolute(shared && *shared ? shared : World::Options().PlayerFolder / "store.sqlite");
}

}  // namespace

Store::Store(std::string application, std::map<std::string, int> countTargets)
    : _user(LoginName()),
      _countTargets(std::move(countTargets)),
      _database(StoreFile(), std::move(application), _user) {
    World::On(Phase::Input).Subscribe(this, &Store::Poll);
}

Store::~Store() {
    for (auto* requests : {&_batch, &_waiting}) {
        for (Request& request : *requests) request.Owner = nullptr;
    }
    Flush();
}

template <class T, class Query>
void Store::Ask(const Tracked* owner, Query query, Callback<T> reply) {
    const auto value = std::make_shared<T>();
    _waiting.push_back({owner, [=](StoreDatabase& database) { *value = query(database); },
                        [=](const std::string& error) {
                            reply({*value, error});
                        }});
}

void Store::GetLoggedInUser(const Tracked* owner, Callback<std::string> reply) {
    Ask(
        owner, [user = _user](StoreDatabase&) { return user; }, std::move(reply));
}

void Store::Unlock(const Tracked* owner, std::string achievement, Done reply) {
    _waiting.push_back({owner, [=](StoreDatabase& database) { database.Unlock(achievement); }, std::move(reply)});
}

void Store::AddCount(const Tracked* owner, std::string achievement, std::int64_t amount, Done reply) {
    const auto found = _countTargets.find(achievement);
    const auto target = found == _countTargets.end() ? std::nullopt : std::optional(found->second);
    _waiting.push_back(
        {owner, [=](StoreDatabase& database) { database.AddCount(achievement, amount, target); }, std::move(reply)});
}

void Store::WriteScore(const Tracked* owner, std::string board, std::int64_t score, Done reply) {
    _waiting.push_back({owner, [=](StoreDatabase& database) { database.WriteScore(board, score); }, std::move(reply)});
}

void Store::ReadBoard(const Tracked* owner, std::string board, int count, Callback<std::vector<StoreEntry>> reply) {
    Ask(
        owner, [=](StoreDatabase& database) { return database.ReadBoard(board, count); }, std::move(reply));
}

void Store::ReadUnlocked(const Tracked* owner, Callback<std::vector<std::string>> reply) {
    Ask(owner, std::mem_fn(&StoreDatabase::Unlocked), std::move(reply));
}

void Store::Flush() {
    while (_error.valid() || !_waiting.empty()) {
        if (!_error.valid()) StartBatch();
        FinishBatch();
    }
}

void Store::Poll() {
    if (_error.valid() && _error.wait_for(std::chrono::seconds(0)) == std::future_status::ready) FinishBatch();
    if (!_error.valid() && !_waiting.empty()) StartBatch();
}

void Store::StartBatch() {
    _batch = std::exchange(_waiting, {});
    _error = std::async(std::launch::async, [this]() -> std::string {
        try {
            _database.Transact([this] {
                for (const Request& request : _batch) request.Work(_database);
            });
            return {};
        } catch (const std::exception& failure) {
            return failure.what();
        }
    });
}

void Store::FinishBatch() {
    const std::string error = _error.get();
    for (const std::string& warning : _database.TakeWarnings()) Log::Warning("{}", warning);
    for (const Request& request : std::exchange(_batch, {})) {
        if (request.Owner) Guarded(request.Owner, [&] { request.Reply(error); });
    }
}

}  // namespace Engine
