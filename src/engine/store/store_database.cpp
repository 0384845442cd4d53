#include "engine/store/store_database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ranges>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/platform/files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int LockWaitMilliseconds = 500;
/// As SQLite would make it, before `ShareLikeItsFolder`.
constexpr mode_t NewFileMode = 0644;

/// SQLite's words for a file that holds something other than a database, or a damaged one, as against one that is
/// busy or locked.
class Unreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file that the connection holds is no longer the one at the path, as when a copy was renamed over it. The file
/// now there is taken afresh.
class Moved : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? text : "";
}

enum class Verdict { Sound, NotADatabase, Damaged, Busy };

/// Asked afresh on a connection that does not wait for locks, so that a file busy with another user's write is not
/// judged at all. Every page is read, since damage to one table spares the others and the file's first page.
Verdict Judge(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    int status = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(connection, sqlite3_close);
    sqlite3_stmt* prepared = nullptr;
    if (status == SQLITE_OK) status = sqlite3_prepare_v2(connection, "PRAGMA quick_check(1)", -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    if (status == SQLITE_OK) status = sqlite3_step(prepared);
    switch (status) {
        case SQLITE_ROW: return TextAt(prepared, 0) == "ok" ? Verdict::Sound : Verdict::Damaged;
        case SQLITE_NOTADB: return Verdict::NotADatabase;
        case SQLITE_CORRUPT: return Verdict::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Verdict::Busy;
        default: return Verdict::Sound;  // Not known to be unreadable, so not to be touched.
    }
}

std::string Unusable(const fs::path& file, std::string_view reason) {
    return fmt::format("The store {} cannot be used: {}", file.string(), reason);
}

/// Whether a failure of the system lasts until someone changes the file or its folder: a path that cannot lead to a
/// file, or one closed to this user.
bool Lasts(int error) {
    const int lasting[] = {ENOTDIR, ENAMETOOLONG, ELOOP, EACCES, EPERM, EROFS};
    return std::ranges::find(lasting, error) != std::end(lasting);
}

/// A lasting failure of the system is a refusal, and a full disk holds up the store until room is made. Of any other
/// nothing is known, so it is not tried again.
[[noreturn]] void Fail(int error, const std::string& message) {
    if (Lasts(error)) throw StoreRefused(message);
    if (error == ENOSPC || error == EDQUOT) throw StoreHeldUp(message);
    throw std::runtime_error(message);
}

/// Those who may write to the folder could replace the file anyway, so they may write to it too, whatever the umask.
void ShareLikeItsFolder(int file, const fs::path& folder) {
    using fs::perms;
    std::error_code error;
    const perms folderMode = fs::status(folder, error).permissions();
    struct stat status {};
    if (error || fstat(file, &status) != 0) return;
    mode_t shared = 0;
    if ((folderMode & perms::group_write) != perms::none) shared |= S_IRGRP | S_IWGRP;
    if ((folderMode & perms::others_write) != perms::none) shared |= S_IROTH | S_IWOTH;
    fchmod(file, (status.st_mode & ALLPERMS) | shared);
}

/// Whether the path no longer leads to the file that the connection holds. Looks without opening the file, since
/// closing any descriptor of it would let go of SQLite's locks.
bool HasMoved(const fs::path& file, sqlite3* connection) {
    struct stat named {};
    struct stat held {};
    int moved = 0;
    // SQLite names the file that it holds by the path with every link on it followed, and tells whether that name
    // still leads to it.
    return stat(file.c_str(), &named) != 0 || stat(sqlite3_db_filename(connection, "main"), &held) != 0 ||
           named.st_dev != held.st_dev || named.st_ino != held.st_ino ||
           sqlite3_file_control(connection, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved;
}

/// Why what stands at the path is not a file of the game's own, under that one name, or nothing when it is. Between
/// this look and `HasMoved`, one who may write to the folder could swap the files twice, which only a look at the
/// held file itself would catch.
std::optional<std::string> NotOwnFile(const fs::path& file) {
    struct stat named {};
    if (lstat(file.c_str(), &named) != 0) return fmt::format("it cannot be looked at ({})", Files::Reason(errno));
    return Files::NotPlainFile(named);
}

}  // namespace

StoreDatabase::StoreDatabase(std::filesystem::path file, std::string application, std::string user)
    : _file(std::move(file)),
      _application(std::move(application)),
      _user(std::move(user)),
      _connection(nullptr, sqlite3_close) {}

void StoreDatabase::Transact(const std::function<void()>& work) {
    try {
        try {
            TransactOnce(work);
        } catch (const Unreadable&) {
            KeepUnreadable();
            TransactOnce(work);
        } catch (const Moved&) {
            TransactOnce(work);
        }
    } catch (const StoreBusy&) {
        throw;
    } catch (const std::exception& failure) {
        if (_told.insert(failure.what()).second) _warnings.emplace_back(failure.what());
        throw;
    }
}

void StoreDatabase::TransactOnce(const std::function<void()>& work) {
    try {
        if (!_connection) Open();
        Run("BEGIN IMMEDIATE");
        MakeTables();
        work();
        Run("COMMIT");
    } catch (...) {
        // Closing rolls back, and the next request finds the file afresh.
        _connection.reset();
        throw;
    }
}

void StoreDatabase::Open() {
    std::error_code folder;
    fs::create_directories(_file.parent_path(), folder);
    std::error_code reportedBelow;
    const fs::file_status named = fs::symlink_status(_file, reportedBelow);
    if (!fs::exists(named) && folder) {
        if (const auto link = Files::LinkThatLeadsNowhere(_file.parent_path())) {
            Refuse(fmt::format("its folder {} is a link that leads nowhere", link->string()));
        }
        Fail(folder.value(),
             Unusable(_file, fmt::format("its folder cannot be made ({})", Files::Reason(folder.value()))));
    }
    // Not by SQLite, which would refuse a link anywhere on the path, where only the file's own name counts.
    if (!fs::exists(named)) MakeFile();
    // A pipe or a device is no place for scores, and SQLite cannot tell a folder from a missing file.
    const fs::file_status found = fs::status(_file, reportedBelow);
    if (fs::is_symlink(named) && !fs::exists(found)) Refuse("it is a link that leads nowhere");
    if (fs::exists(found) && !fs::is_regular_file(found)) Refuse("it is not a regular file");
    // Never offering to create it: in a sticky folder, Linux refuses to open another user's file for one who does.
    // A file that is gone meanwhile is made by the next try.
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(_file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    _connection.reset(connection);
    Check(status);
    // A board that cannot take this user's scores would only mislead.
    if (sqlite3_db_readonly(connection, "main")) Check(SQLITE_READONLY);
    sqlite3_busy_timeout(connection, LockWaitMilliseconds);
}

void StoreDatabase::MakeFile() {
    // At the path itself, never where a link that appears there meanwhile leads.
    const int made = open(_file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NewFileMode);
    if (made < 0 && errno == EEXIST) return;  // Another game was first, and the file is judged as found.
    if (made < 0) {
        const int error = errno;
        Fail(error, Unusable(_file, fmt::format("it cannot be made ({})", Files::Reason(error))));
    }
    ShareLikeItsFolder(made, _file.parent_path());
    // Before SQLite opens the file, since closing it after would let go of SQLite's locks.
    close(made);
}

void StoreDatabase::KeepUnreadable() {
    // The file is emptied where it stands rather than renamed: in a shared sticky folder only its owner could rename
    // it, and the other users' games go on with the same file. SQLite takes an empty file for an empty database.
    // The lock, which SQLite's own do not touch, lets one game alone judge the file and empty it; another that met
    // the same bytes finds a database once it is done. While it works the file counts as busy, so that this thread,
    // which the game's quit waits for, never waits on another game.
    const Files::FileLock file(_file);
    if (file.IsTakenByAnother()) Check(SQLITE_BUSY);
    // What a link leads to, or what is not a file, may be another's: only the player can tell what to do with it.
    if (!file.IsHeld())
        Refuse(fmt::format("{}, and cannot be read as a database, so it is left as it is", file.Refusal()));
    const Verdict verdict = Judge(_file);
    if (verdict == Verdict::Busy) Check(SQLITE_BUSY);
    if (verdict == Verdict::Sound) return;
    const std::filesystem::path copy = file.CopyAsideAndEmpty(_file.string() + ".unreadable");
    _warnings.push_back(fmt::format("The store {} {}. It was kept as {}, and an empty store begun", _file.string(),
                                    verdict == Verdict::Damaged ? "is damaged" : "is not a database", copy.string()));
}

void StoreDatabase::MakeTables() {
    const struct {
        const char* Name;
        const char* Columns;
        const char* Make;
    } ours[] = {
        {"achievements", "application user name count unlocked",
         R"(CREATE TABLE achievements (
                application TEXT, user TEXT, name TEXT,
                count INTEGER NOT NULL DEFAULT 0, unlocked INTEGER NOT NULL DEFAULT 0,
                PRIMARY KEY (application, user, name)))"},
        {"scores", "application user board score achieved",
         R"(CREATE TABLE scores (
                application TEXT, user TEXT, board TEXT, score INTEGER NOT NULL, achieved REAL NOT NULL,
                PRIMARY KEY (application, board, user)))"},
    };
    // All is judged before anything is written, under the transaction's lock, so that what is not to be changed is
    // left byte for byte.
    if (HasMoved(_file, _connection.get())) throw Moved(Unusable(_file, "it was replaced while in use"));
    std::set<std::string> found;
    Run("SELECT name FROM sqlite_schema", {}, [&](sqlite3_stmt* row) { found.insert(TextAt(row, 0)); });
    const auto isThere = [&](const auto& table) { return found.contains(table.Name); };
    if (found.empty()) {
        // What a link leads to, or a file of other names, may be another's, who only made it.
        if (const auto reason = NotOwnFile(_file)) {
            Refuse(fmt::format("{}, and holds no store yet, so it is left as it is", *reason));
        }
    } else if (std::ranges::none_of(ours, isThere)) {
        Refuse("it is another program's database, so it is left as it is");
    }
    for (const auto& table : ours | std::views::filter(isThere)) {
        std::string columns;
        Run("SELECT name FROM pragma_table_info(?3) ORDER BY cid", {table.Name},
            [&](sqlite3_stmt* row) { columns += (columns.empty() ? "" : " ") + TextAt(row, 0); });
        if (columns != table.Columns) Refuse(fmt::format("its table \"{}\" is another program's", table.Name));
    }
    for (const auto& table : ours) {
        if (!isThere(table)) Run(table.Make);
    }
}

void StoreDatabase::Unlock(const std::string& achievement) {
    Run(R"(INSERT INTO achievements (application, user, name, unlocked) VALUES (?1, ?2, ?3, 1)
           ON CONFLICT DO UPDATE SET unlocked = 1 WHERE NOT unlocked)",
        {achievement});
}

void StoreDatabase::AddCount(const std::string& achievement, std::int64_t amount, std::optional<int> target) {
    std::int64_t count = 0;
    Run(R"(INSERT INTO achievements (application, user, name, count) VALUES (?1, ?2, ?3, ?4)
           ON CONFLICT DO UPDATE SET count = count + ?4 RETURNING count)",
        {achievement, amount}, [&](sqlite3_stmt* row) { count = sqlite3_column_int64(row, 0); });
    if (target && count >= *target) Unlock(achievement);
}

std::vector<std::string> StoreDatabase::Unlocked() {
    std::vector<std::string> names;
    Run("SELECT name FROM achievements WHERE application = ?1 AND user = ?2 AND unlocked ORDER BY name", {},
        [&](sqlite3_stmt* row) { names.push_back(TextAt(row, 0)); });
    return names;
}

void StoreDatabase::WriteScore(const std::string& board, std::int64_t score) {
    Run(R"(INSERT INTO scores VALUES (?1, ?2, ?3, ?4, julianday())
           ON CONFLICT DO UPDATE SET score = ?4, achieved = julianday() WHERE score < ?4)",
        {board, score});
}

std::vector<StoreEntry> StoreDatabase::ReadBoard(const std::string& board, int count) {
    std::vector<StoreEntry> entries;
    Run("SELECT user, score FROM scores WHERE application = ?1 AND board = ?3 ORDER BY score DESC, achieved LIMIT ?4",
        {board, std::int64_t{count}}, [&](sqlite3_stmt* row) {
            entries.push_back({static_cast<int>(entries.size()) + 1, TextAt(row, 0), sqlite3_column_int64(row, 1)});
        });
    return entries;
}

void StoreDatabase::Run(const char* sql, std::vector<Value> values, const RowReader& readRow) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    values.insert(values.begin(), {_application, _user});
    for (int number = 1; number <= sqlite3_bind_parameter_count(prepared); ++number) {
        const Value& value = values.at(number - 1);
        const auto* text = std::get_if<std::string>(&value);
        Check(text ? sqlite3_bind_text(prepared, number, text->c_str(), -1, SQLITE_STATIC)
                   : sqlite3_bind_int64(prepared, number, std::get<std::int64_t>(value)));
    }

    int status = sqlite3_step(prepared);
    for (; status == SQLITE_ROW; status = sqlite3_step(prepared)) readRow(prepared);
    Check(status);
}

void StoreDatabase::Refuse(std::string_view reason) const {
    throw StoreRefused(Unusable(_file, reason));
}

void StoreDatabase::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    const std::string message = Unusable(_file, sqlite3_errstr(status));
    const int error = _connection ? sqlite3_system_errno(_connection.get()) : 0;
    switch (status & 0xff) {  // The primary code, should SQLite give an extended one.
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: throw Unreadable(message);
        case SQLITE_BUSY:
        case SQLITE_LOCKED: throw StoreBusy(message);
        case SQLITE_FULL: throw StoreHeldUp(message);
        case SQLITE_READONLY:
            if (_connection && sqlite3_extended_errcode(_connection.get()) == SQLITE_READONLY_DBMOVED) {
                throw Moved(message);
            }
            throw StoreRefused(message);
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN: {
            // SQLite's words do not tell a folder closed to this user from a disk that failed.
            const std::string reasoned = error == 0 ? message : fmt::format("{} ({})", message, Files::Reason(error));
            if ((status & 0xff) == SQLITE_IOERR && !Lasts(error)) throw StoreHeldUp(reasoned);
            Fail(error, reasoned);
        }
        default: throw std::runtime_error(message);
    }
}

}  // namespace Engine
