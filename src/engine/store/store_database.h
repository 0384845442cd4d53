#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

struct StoreEntry {
    int Rank = 0;
    std::string User;
    std::int64_t Score = 0;
};

/// One user's view of a store file. Every call blocks on the disk, and throws when the file cannot be used.
class StoreDatabase {
public:
    StoreDatabase(std::filesystem::path file, std::string application, std::string user);

    /// Runs `work` as one transaction. All the calls below belong inside one. A file that is not a database is copied
    /// to its name followed by ".unreadable" (or ".unreadable.1", ... when that is taken) and emptied, and the work
    /// then runs on an empty store; while another game does that, the transaction fails as on a busy file.
    void Transact(const std::function<void()>& work);
    /// What a transaction has put right since the last call, worded for the log, or nothing. Not logged here, since
    /// transactions may run on any thread.
    std::string TakeWarning() { return std::exchange(_warning, {}); }

    void Unlock(const std::string& achievement);
    /// Unlocks the achievement once its count has reached `target`, if it has one.
    void AddCount(const std::string& achievement, std::int64_t amount, std::optional<int> target);
    std::vector<std::string> Unlocked();

    /// Keeps the better of this score and the user's earlier one.
    void WriteScore(const std::string& board, std::int64_t score);
    /// The best first; of equal scores, the earlier.
    std::vector<StoreEntry> ReadBoard(const std::string& board, int count);

private:
    using Value = std::variant<std::string, std::int64_t>;
    using RowReader = std::function<void(sqlite3_stmt* row)>;

    void TransactOnce(const std::function<void()>& work);
    void Open();
    void KeepUnreadable();
    /// ?1 is the application, ?2 the user, and `values` follow from ?3.
    void Run(const char* sql, std::vector<Value> values = {}, const RowReader& readRow = {});
    void Check(int status) const;

    std::filesystem::path _file;
    std::string _application;
    std::string _user;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::string _warning;
};

}  // namespace Engine
