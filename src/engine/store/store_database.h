#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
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

/// Thrown by a transaction held up by what passes by itself, so that the same may be tried again: a file held by
/// another user of it, a full disk, or an I/O error that the system puts down to no lasting cause. Any other failure,
/// such as damage that only one row shows, comes back at every try as far as anyone knows.
class StoreHeldUp : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown by a transaction that found the file held by another user of it, who may soon let go.
class StoreBusy : public StoreHeldUp {
public:
    using StoreHeldUp::StoreHeldUp;
};

/// Thrown by a transaction that found what stands at the path no store, or closed to this user's writes, so that
/// trying the same again is no use until someone changes it.
class StoreRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One user's view of a store file. Every call blocks on the disk, and throws when the file cannot be used.
class StoreDatabase {
public:
    StoreDatabase(std::filesystem::path file, std::string application, std::string user);

    /// Runs `work` as one transaction. All the calls below belong inside one. What stands at the path is judged by its
    /// own name, whatever links lead to its folder, and before anything is written:
    /// - Where nothing stands, a file is made there, never where a link that appears meanwhile leads.
    /// - A regular file that is not a database, or a damaged one, is copied to its name followed by ".unreadable" (or
    ///   ".unreadable.1", ... when that is taken) and emptied, and the work then runs on an empty store; while another
    ///   game does that, the transaction fails as on a busy file.
    /// - An empty file, or a database without tables, is made a store only where it stands under no other name.
    /// - A link or a hard link to a store is used as the store.
    /// - Anything else is left byte for byte, and the transaction fails with `StoreRefused`: another program's
    ///   database, whose tables are not the store's, wherever it stands; a link or a file of other names that holds
    ///   no store; anything but a regular file.
    void Transact(const std::function<void()>& work);
    /// What transactions have put right, or found that only the player can put right, since the last call, worded for
    /// the log. Each reason to refuse the file is given once. Not logged here, since transactions may run on any
    /// thread.
    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }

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
    void MakeFile();
    void MakeTables();
    void KeepUnreadable();
    [[noreturn]] void Refuse(std::string_view reason) const;
    /// ?1 is the application, ?2 the user, and `values` follow from ?3.
    void Run(const char* sql, std::vector<Value> values = {}, const RowReader& readRow = {});
    void Check(int status) const;

    std::filesystem::path _file;
    std::string _application;
    std::string _user;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::vector<std::string> _warnings;
    std::set<std::string> _told;  ///< The failures warned of, each of which would come back with every request.
};

}  // namespace Engine
