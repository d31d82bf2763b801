#include "platform/store/sqlite_store.hpp"

#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>

#include "platform/store/memory_store.hpp"

namespace vexa {
namespace {

namespace fs = std::filesystem;

// The files SQLite may keep next to the store; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Why an open attempt failed, phrased to follow the file name in a log line.
struct OpenFailure {
    std::string what;
    // True only when SQLite itself finds the file unusable (not a database, malformed, failing
    // its integrity check). A full disk, a permission, a lock or an I/O error says nothing
    // about the file: it then stays where it is and its save is still read.
    bool fileAtFault = false;
    int code = SQLITE_OK;
};

OpenFailure fileFault(std::string what) {
    return {std::move(what), true, SQLITE_OK};
}

OpenFailure describe(int rc, sqlite3* db) {
    const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    OpenFailure failure{"cannot be set up (" + message + ")", false, rc};
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
            failure.what = "is not a database";
            failure.fileAtFault = true;
            break;
        case SQLITE_CORRUPT:
            failure.what = "is corrupt (" + message + ")";
            failure.fileAtFault = true;
            break;
        case SQLITE_CANTOPEN:
            failure.what = "cannot be opened (" + message + ")";
            break;
        case SQLITE_READONLY:
        case SQLITE_PERM:
            failure.what = "cannot be written (" + message + ")";
            break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            failure.what = "is in use by another process (" + message + ")";
            break;
        case SQLITE_FULL:
            failure.what = "cannot be written: the disk is full (" + message + ")";
            break;
        case SQLITE_IOERR:
            failure.what = "cannot be opened: " + message + " (the disk may be full)";
            break;
    }
    return failure;
}

// Any non-zero integer reads as non-zero, beyond 32 bits too (saturated); anything that is
// not an integer gives nothing.
std::optional<int> storedInt(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 value = sqlite3_column_int64(statement, column);
    return int(std::clamp<sqlite3_int64>(value, INT_MIN, INT_MAX));
}

std::string notAnInteger(std::string_view key) {
    return "store: the value of \"" + std::string(key) + "\" is not an integer; it reads as 0";
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Runs a statement that returns at most one interesting row; `row` receives its first column.
int runForText(sqlite3* db, const char* sql, std::string* row = nullptr) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW)
        if (row && row->empty()) *row = columnText(raw, 0);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

class SqliteStore final : public KeyValueStore {
public:
    static std::unique_ptr<SqliteStore> open(const fs::path& file, const char* vfs, Log& log,
                                             OpenFailure& failure);

    int getInt(std::string_view key) const override { return lookup(key).value_or(0); }
    bool hasKey(std::string_view key) const override { return lookup(key).has_value(); }
    void setInt(std::string_view key, int value) override;
    std::optional<std::string> writeGroup(
        const std::function<void(KeyValueStore&)>& writes) override;

private:
    SqliteStore(Db db, Log& log) : db_(std::move(db)), log_(log) {}

    std::optional<int> lookup(std::string_view key) const;
    // Cuts the write-ahead log back to nothing once its pages are in the database.
    void checkpoint();
    // Steps a statement that returns no rows; on failure `error` gets SQLite's message.
    bool run(sqlite3_stmt* statement, std::string* error = nullptr);
    void rollback();

    Db db_;
    Log& log_;
    Statement get_, set_, begin_, commit_, rollback_;
    bool inGroup_ = false;
    std::optional<std::string> groupError_;
    mutable std::set<std::string, std::less<>> reportedKeys_;
};

// Runs the integrity check and looks at the kv table, if any.
bool checkSound(sqlite3* db, OpenFailure& failure) {
    std::string verdict;
    if (int rc = runForText(db, "PRAGMA quick_check(1)", &verdict); rc != SQLITE_OK) {
        failure = describe(rc, db);
        return false;
    }
    if (verdict != "ok") {
        failure = fileFault("failed the integrity check (" + verdict + ")");
        return false;
    }

    // A kv table left by something else must not be written into.
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA table_info(kv)", -1, &raw, nullptr);
    Statement info(raw);
    if (rc != SQLITE_OK) {
        failure = describe(rc, db);
        return false;
    }
    int columns = 0;
    bool keyOk = false, valueOk = false;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        ++columns;
        std::string name = columnText(raw, 1), type = columnText(raw, 2);
        int pk = sqlite3_column_int(raw, 5);
        if (name == "key") keyOk = equalsIgnoringCase(type, "TEXT") && pk == 1;
        if (name == "value") valueOk = equalsIgnoringCase(type, "INTEGER") && pk == 0;
    }
    if (rc != SQLITE_DONE) {
        failure = describe(rc, db);
        return false;
    }
    if (columns != 0 && (columns != 2 || !keyOk || !valueOk)) {
        failure = fileFault("has a kv table of the wrong shape");
        return false;
    }
    return true;
}

// `name` is a path, or a file: address when `flags` has SQLITE_OPEN_URI.
Db openDb(const std::string& name, int flags, const char* vfs, OpenFailure& failure) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, vfs);
    Db db(raw);
    if (rc != SQLITE_OK) {
        failure = describe(rc, raw);
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 2000);
    return db;
}

std::unique_ptr<SqliteStore> SqliteStore::open(const fs::path& file, const char* vfs, Log& log,
                                               OpenFailure& failure) {
    // An existing file is first inspected read-only: closing a writable connection may
    // checkpoint or delete a -wal file next to a broken database, which must be kept as found.
    bool checked = false;
    std::error_code ec;
    if (fs::exists(file, ec)) {
        Db inspect = openDb(file.string(), SQLITE_OPEN_READONLY, vfs, failure);
        if (!inspect) return nullptr;
        checked = checkSound(inspect.get(), failure);
        // A hot journal can only be rolled back by a writer; leave the verdict to it.
        if (!checked && (failure.code & 0xff) != SQLITE_READONLY) return nullptr;
    }

    Db db = openDb(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs, failure);
    if (!db) return nullptr;
    sqlite3* raw = db.get();
    if (sqlite3_db_readonly(raw, "main") == 1) {
        failure = {"cannot be written (opened read-only)", false, SQLITE_READONLY};
        return nullptr;
    }
    if (!checked && !checkSound(raw, failure)) return nullptr;

    // WAL commits a group atomically with one append; FULL syncs the log at every commit so a
    // finished save also survives a power cut. Where WAL is unavailable SQLite keeps its
    // rollback journal, which is just as atomic. Each commit is checkpointed and the log cut
    // back (writeGroup), and the size limit keeps it small even when a checkpoint fails, so a
    // save needs the disk space of one save.
    for (const char* sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA journal_size_limit=65536",
          "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value INTEGER "
          "NOT NULL)"}) {
        if (int rc = runForText(raw, sql); rc != SQLITE_OK) {
            failure = describe(rc, raw);
            return nullptr;
        }
    }

    auto store = std::unique_ptr<SqliteStore>(new SqliteStore(std::move(db), log));
    const std::pair<Statement*, const char*> statements[] = {
        {&store->get_, "SELECT value FROM kv WHERE key = ?1"},
        {&store->set_,
         "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
         "excluded.value"},
        {&store->begin_, "BEGIN IMMEDIATE"},
        {&store->commit_, "COMMIT"},
        {&store->rollback_, "ROLLBACK"},
    };
    for (const auto& [target, sql] : statements) {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v3(raw, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        target->reset(statement);
        if (rc != SQLITE_OK) {
            failure = describe(rc, raw);
            return nullptr;
        }
    }
    return store;
}

// A default string_view has a null data pointer, which SQLite would bind as NULL, not "".
const char* keyText(std::string_view key) {
    return key.empty() ? "" : key.data();
}

std::optional<int> SqliteStore::lookup(std::string_view key) const {
    sqlite3_stmt* statement = get_.get();
    sqlite3_bind_text(statement, 1, keyText(key), int(key.size()), SQLITE_STATIC);
    std::optional<int> value;
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        value = storedInt(statement, 0);
        if (!value) {
            if (reportedKeys_.emplace(key).second) log_.error(notAnInteger(key));
            value = 0;
        }
    } else if (rc != SQLITE_DONE)
        log_.error("store: cannot read \"" + std::string(key) + "\" (" + sqlite3_errmsg(db_.get()) +
                   ")");
    sqlite3_reset(statement);
    return value;
}

void SqliteStore::setInt(std::string_view key, int value) {
    // After a failed write SQLite may have ended the transaction itself; further writes of the
    // group would then commit one by one, so they are dropped.
    if (groupError_) return;
    sqlite3_stmt* statement = set_.get();
    sqlite3_bind_text(statement, 1, keyText(key), int(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(statement, 2, value);
    std::string error;
    if (run(statement, &error)) return;
    if (inGroup_)
        groupError_ = "cannot write \"" + std::string(key) + "\" (" + error + ")";
    else
        log_.error("store: cannot save \"" + std::string(key) + "\" (" + error + ")");
}

std::optional<std::string> SqliteStore::writeGroup(
    const std::function<void(KeyValueStore&)>& writes) {
    if (inGroup_) {
        writes(*this);
        return std::nullopt;
    }
    std::string error;
    if (!run(begin_.get(), &error)) return "the store cannot start a transaction (" + error + ")";
    inGroup_ = true;
    groupError_.reset();
    try {
        writes(*this);
    } catch (...) {
        inGroup_ = false;
        groupError_.reset();
        rollback();
        throw;
    }
    inGroup_ = false;
    if (groupError_) {
        rollback();
        return "a write failed (" + *std::exchange(groupError_, std::nullopt) + ")";
    }
    if (!run(commit_.get(), &error)) {
        rollback();
        return "the store cannot commit (" + error + ")";
    }
    checkpoint();
    return std::nullopt;
}

void SqliteStore::checkpoint() {
    // A failure here loses nothing: the save is committed in the log, and the next
    // checkpoint (or the next launch) moves it into the database.
    sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

bool SqliteStore::run(sqlite3_stmt* statement, std::string* error) {
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE && error) *error = sqlite3_errmsg(db_.get());
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

void SqliteStore::rollback() {
    if (!sqlite3_get_autocommit(db_.get())) run(rollback_.get());
}

bool pathExists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames the store and its companions to `<name>.broken-<time>[-n]`, keeping each
// companion's suffix so that SQLite can still open the pair for a post-mortem.
std::optional<fs::path> moveAside(const fs::path& file, std::string& why) {
    const std::string base = file.string() + ".broken-" + timestamp();
    for (int n = 1; n < 1000; ++n) {
        const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        bool taken = pathExists(target);
        for (const char* suffix : kCompanionSuffixes)
            taken = taken || pathExists(target + suffix);
        if (taken) continue;

        std::error_code ec;
        fs::rename(file, target, ec);
        if (ec) {
            why = ec.message();
            return std::nullopt;
        }
        // A stale log left beside a fresh database would be replayed into it.
        for (const char* suffix : kCompanionSuffixes) {
            const fs::path companion = file.string() + suffix;
            if (!pathExists(companion)) continue;
            fs::rename(companion, target + suffix, ec);
            if (ec) {
                why = "moved it to " + target + " but not its " + suffix + " file: " + ec.message();
                return std::nullopt;
            }
        }
        return fs::path(target);
    }
    why = "no free name beside it";
    return std::nullopt;
}

// A file: address that reads the database as it lies, without locks, a -shm file or the
// write-ahead log: what is left when the folder or the disk takes no writes at all.
std::string immutableAddress(const fs::path& file) {
    std::string address = "file:";
    for (unsigned char c : fs::absolute(file).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            address += char(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            address += escaped;
        }
    }
    return address + "?immutable=1";
}

// A private copy of a store and its write-ahead log, in a fresh folder of the user's alone:
// a reader there may build the shared-memory index that a read-only data folder cannot hold,
// and so sees the commits still in the log. Removed with the object.
class PrivateCopy {
public:
    static std::optional<PrivateCopy> of(const fs::path& file, std::string& why) {
        std::string dir = (fs::temp_directory_path() / "vexa-store-XXXXXX").string();
        if (!::mkdtemp(dir.data())) {
            why = std::string("no private folder to read it in: ") + std::strerror(errno);
            return std::nullopt;
        }
        PrivateCopy copy(dir);
        std::error_code ec;
        for (const char* suffix : {"", "-wal"}) {
            fs::copy_file(file.string() + suffix, copy.file().string() + suffix, ec);
            if (ec) {
                why = "cannot copy it to read it: " + ec.message();
                return std::nullopt;
            }
        }
        return copy;
    }
    PrivateCopy(PrivateCopy&& other) noexcept : dir_(std::exchange(other.dir_, {})) {}
    PrivateCopy& operator=(PrivateCopy&& other) noexcept {
        std::swap(dir_, other.dir_);
        return *this;
    }
    PrivateCopy(const PrivateCopy&) = delete;
    ~PrivateCopy() {
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    fs::path file() const { return dir_ / "store.sqlite3"; }

private:
    explicit PrivateCopy(fs::path dir) : dir_(std::move(dir)) {}
    fs::path dir_;
};

bool hasWriteAheadLog(const fs::path& file) {
    std::error_code ec;
    const fs::path wal = file.string() + "-wal";
    return fs::is_regular_file(wal, ec) && fs::file_size(wal, ec) > 0 && !ec;
}

// Copies every value of a store file that cannot be written, read-only, so that the saved
// game can still be continued. Null, with the cause in `why`, when even that fails.
std::unique_ptr<MemoryStore> readSnapshot(const fs::path& file, const char* vfs, Log& log,
                                          std::string& why) {
    OpenFailure failure;
    std::optional<PrivateCopy> copy;  // outlives the connection that reads it
    Db db = openDb(file.string(), SQLITE_OPEN_READONLY, vfs, failure);
    int rc = SQLITE_ERROR;
    std::string hasKv;
    if (db)
        rc = runForText(db.get(), "SELECT count(*) FROM sqlite_master WHERE name = 'kv'", &hasKv);
    if (rc != SQLITE_OK) {
        // A reader that skips the journal would see a save half rolled back.
        if (pathExists(file.string() + "-journal")) {
            why = db ? describe(rc, db.get()).what : failure.what;
            return nullptr;
        }
        if (hasWriteAheadLog(file)) {
            // Reading the file as immutable would skip the newest saves, still in the log.
            copy = PrivateCopy::of(file, why);
            if (!copy) return nullptr;
            db = openDb(copy->file().string(), SQLITE_OPEN_READWRITE, nullptr, failure);
        } else {
            db = openDb(immutableAddress(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, vfs,
                        failure);
        }
        if (!db) {
            why = failure.what;
            return nullptr;
        }
        hasKv.clear();
        rc = runForText(db.get(), "SELECT count(*) FROM sqlite_master WHERE name = 'kv'", &hasKv);
    }
    auto snapshot = std::make_unique<MemoryStore>();
    if (rc == SQLITE_OK && hasKv == "0") return snapshot;
    sqlite3_stmt* raw = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db.get(), "SELECT key, value FROM kv", -1, &raw, nullptr);
    Statement rows(raw);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            const std::string key = columnText(raw, 0);
            const std::optional<int> value = storedInt(raw, 1);
            if (!value) log.error(notAnInteger(key));
            snapshot->setInt(key, value.value_or(0));
        }
    }
    if (rc != SQLITE_DONE) {
        why = describe(rc, db.get()).what;
        return nullptr;
    }
    return snapshot;
}

// The store for a run in which nothing can be saved: every save fails with `cause`.
std::unique_ptr<KeyValueStore> savingOff(std::unique_ptr<MemoryStore> store, std::string cause) {
    if (!store) store = std::make_unique<MemoryStore>();
    store->refuseGroups(std::move(cause));
    return store;
}

}  // namespace

std::unique_ptr<KeyValueStore> openSqliteStore(const fs::path& file, Log& log, const char* vfs) {
    const std::string name = file.string();
    const std::string noSaving = "; saving is off for this run";

    // SQLite names the store's journal after it in at most 512 bytes: a longer path fails
    // only with "unable to open database file".
    constexpr std::size_t kLongestPath = 504;
    std::error_code absent;
    if (const std::size_t length = fs::absolute(file, absent).string().size();
        length > kLongestPath) {
        const std::string cause = "the path of the store " + name + " is too long (" +
                                  std::to_string(length) + " bytes, at most " +
                                  std::to_string(kLongestPath) + ")";
        log.error("store: " + cause + noSaving);
        return savingOff(nullptr, cause);
    }

    std::error_code ec;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
        if (ec) {
            const std::string cause = "cannot create the data folder " +
                                      file.parent_path().string() + " (" + ec.message() + ")";
            log.error("store: " + cause + noSaving);
            return savingOff(nullptr, cause);
        }
    }

    const bool existed = pathExists(file);
    if (existed && !fs::is_regular_file(file, ec)) {
        const std::string cause = name + " is not a regular file";
        log.error("store: " + cause + noSaving);
        return savingOff(nullptr, cause);
    }
    OpenFailure failure;
    if (auto store = SqliteStore::open(file, vfs, log, failure)) return store;
    const std::string cause = name + " " + failure.what;
    if (!existed) {
        log.error("store: " + cause + noSaving);
        return savingOff(nullptr, cause);
    }
    if (!failure.fileAtFault) {
        std::string why;
        auto snapshot = readSnapshot(file, vfs, log, why);
        if (snapshot)
            log.error("store: " + cause + "; the saved game was read and left in place" + noSaving);
        else
            log.error("store: " + cause + " and cannot be read either (" + why +
                      "); it was left in place" + noSaving);
        return savingOff(std::move(snapshot), cause);
    }

    std::string why;
    const std::optional<fs::path> aside = moveAside(file, why);
    if (!aside) {
        log.error("store: " + cause + " and could not be moved aside (" + why + ")" + noSaving);
        return savingOff(nullptr, cause);
    }
    OpenFailure again;
    if (auto store = SqliteStore::open(file, vfs, log, again)) {
        log.error("store: " + cause + "; moved it to " + aside->string() +
                  " and started a fresh store");
        return store;
    }
    log.error("store: " + cause + "; moved it to " + aside->string() + ", but a fresh store " +
              again.what + noSaving);
    return savingOff(nullptr, name + " " + again.what);
}

fs::path resolveDataDir(const std::optional<fs::path>& option) {
    if (option && !option->empty()) return *option;
    auto env = [](const char* variable) -> std::string {
        const char* value = std::getenv(variable);
        return value ? value : "";
    };
    if (std::string dir = env("VEXA_DATA_DIR"); !dir.empty()) return dir;
    if (fs::path xdg = env("XDG_DATA_HOME"); !xdg.empty() && xdg.is_absolute()) return xdg / "vexa";
    if (std::string home = env("HOME"); !home.empty())
        return fs::path(home) / ".local" / "share" / "vexa";
    return fs::path(".") / "vexa-data";
}

}  // namespace vexa
