/*
 * Checks a store of integers under text keys, kept in a SQLite file or in memory: what reads back,
 * that groups are kept whole or not at all, and what becomes of a file that is damaged, half
 * written, read-only or out of reach. Behaviour shared by both kinds is run over a table of kinds.
 * The file tests work in a temporary folder, closing and reopening the store or looking at the
 * files beside it. Crashes are played by a forked child that exits without cleaning up, and disk
 * faults by a VFS whose fault the tests set back to None when done.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log.hpp"
#include "platform/store/memory_store.hpp"
#include "platform/store/sqlite_store.hpp"
#include "support/faulty_vfs.hpp"

namespace {

namespace fs = std::filesystem;
using vexa::KeyValueStore;
using vexa::Log;

// Owns a folder for as long as the object lives. Stores opened in it should be closed first, which
// declaring the store after the folder brings about.
class TempDir {
public:
    TempDir() {
        static int counter = 0;
        std::random_device random;
        // The process id separates test programs running at once, the counter the folders of one
        // process, and the random number those left behind by an earlier process with the same id.
        path_ = fs::temp_directory_path() /
                ("vexa-store-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter) +
                 "-" + std::to_string(random()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // A copy's destructor would delete the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }
    fs::path store() const { return path_ / vexa::kStoreFileName; }

private:
    fs::path path_;
};

// A file that cannot be opened reads as empty text, so comparisons against a known content fail
// instead of throwing.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& bytes) {
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file when
    // the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

int errorCount(const Log& log) {
    int count = 0;
    for (const auto& line : log.lines())
        count += line.level == vexa::LogLevel::Error;
    return count;
}

// Quiet logs still record their lines, which is what the tests count and search.
std::unique_ptr<KeyValueStore> openQuiet(const fs::path& file, Log& log) {
    log.setQuiet(true);
    return vexa::openSqliteStore(file, log);
}

struct StoreKind {
    const char* name;
    // The memory kind ignores both arguments and starts empty at every call, so only the SQLite
    // kind can be reopened to look for old values.
    std::function<std::unique_ptr<KeyValueStore>(const TempDir&, Log&)> open;
};

const StoreKind kStoreKinds[] = {
    {"memory", [](const TempDir&, Log&) { return std::make_unique<vexa::MemoryStore>(); }},
    {"sqlite", [](const TempDir& dir, Log& log) { return openQuiet(dir.store(), log); }},
};

struct Entry {
    std::string key;
    int value;
};

// Keys that would break SQL built from text, and values at the edges of the range.
const std::vector<Entry> kEntries = {
    {"plain", 1},
    {"zero", 0},
    {"negative", -1},
    {"min", INT_MIN},
    {"max", INT_MAX},
    {"", 7},
    {"it's \"quoted\"'); DROP TABLE kv; --", 42},
    {"Case", 10},
    {"case", 11},
    {"ключ/鍵", -123456},
    {std::string(500, 'x'), 99},
};

void writeEntries(KeyValueStore& store) {
    for (const auto& [key, value] : kEntries)
        store.setInt(key, value);
}

void expectEntries(const KeyValueStore& store) {
    for (const auto& [key, value] : kEntries) {
        // Shortened to 40 bytes, as one of the keys is 500 characters long.
        SCOPED_TRACE("key \"" + key.substr(0, 40) + "\"");
        // Needed beside the value: an absent key reads as 0, so the entry "zero" would pass
        // without having been stored.
        EXPECT_TRUE(store.hasKey(key));
        EXPECT_EQ(store.getInt(key), value);
    }
}

TEST(Store, AbsentKeysReadZeroAndValuesRoundTrip) {
    for (const auto& kind : kStoreKinds) {
        SCOPED_TRACE(kind.name);
        TempDir dir;
        Log log;
        auto store = kind.open(dir, log);

        EXPECT_EQ(store->getInt("missing"), 0);
        EXPECT_FALSE(store->hasKey("missing"));
        EXPECT_FALSE(store->hasKey(""));

        // Written first so that the entries below must replace an existing value, 500 by 1, and
        // not just add keys.
        store->setInt("plain", 500);
        writeEntries(*store);
        expectEntries(*store);
        EXPECT_FALSE(store->hasKey("missing"));

        // A default string_view is the empty key, not a missing one.
        store->setInt(std::string_view{}, 8);
        // The empty key held 7 from the entries, so reading 8 shows that both spellings reach the
        // same one.
        EXPECT_EQ(store->getInt(""), 8);
        EXPECT_EQ(errorCount(log), 0);
    }
}

TEST(SqliteStore, ValuesPersistAcrossReopen) {
    TempDir dir;
    // None of these folders exists; opening the store has to create them.
    const fs::path file = dir.path() / "not" / "yet" / "there" / vexa::kStoreFileName;
    Log log;
    {
        // The block closes this store before the file is opened again, so the values below come
        // from the file.
        auto store = openQuiet(file, log);
        store->setInt("plain", -5);
        store->setInt("loose", 3);
        store->writeGroup([](KeyValueStore& group) {
            group.setInt("grouped", 1);
            group.writeGroup([](KeyValueStore& inner) { writeEntries(inner); });
        });
    }
    EXPECT_TRUE(fs::is_regular_file(file));
    auto store = openQuiet(file, log);
    expectEntries(*store);
    EXPECT_EQ(store->getInt("loose"), 3);
    EXPECT_EQ(store->getInt("grouped"), 1);
    EXPECT_EQ(errorCount(log), 0);
}

TEST(Store, ThrowingGroupKeepsOldValues) {
    using Writes = std::function<void(KeyValueStore&)>;
    // Changes two stored entries and adds a new key, so a rollback has to both restore values
    // (plain to 1, min to INT_MIN) and remove what was not there.
    const auto scribble = [](KeyValueStore& store) {
        store.setInt("plain", 1000);
        store.setInt("min", 0);
        store.setInt("added", 5);
    };
    const struct {
        const char* name;
        Writes writes;
    } cases[] = {
        {"throw after writes",
         [&](KeyValueStore& store) {
             scribble(store);
             throw std::runtime_error("boom");
         }},
        {"throw after a finished nested group",
         [&](KeyValueStore& store) {
             // The nested group has ended normally by the time of the throw; had it committed on
             // its own, its values would outlive the failed outer group.
             store.writeGroup(scribble);
             throw std::runtime_error("boom");
         }},
        {"throw inside a nested group",
         [&](KeyValueStore& store) {
             store.setInt("max", 3);
             // The exception crosses both groups uncaught, so the write to max made before the
             // nested group must be undone as well.
             store.writeGroup([&](KeyValueStore& inner) {
                 scribble(inner);
                 throw std::runtime_error("boom");
             });
         }},
    };

    for (const auto& kind : kStoreKinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
            TempDir dir;
            Log log;
            auto store = kind.open(dir, log);
            writeEntries(*store);

            // Unlike a disk failure, which writeGroup returns as a text, an exception from the
            // group's own code is passed on to the caller.
            EXPECT_THROW(store->writeGroup(c.writes), std::runtime_error);
            expectEntries(*store);
            EXPECT_FALSE(store->hasKey("added"));

            // The store must have left the failed transaction behind.
            store->writeGroup([](KeyValueStore& group) { group.setInt("after", 1); });
            EXPECT_EQ(store->getInt("after"), 1);
            if (std::string(kind.name) == "sqlite") {
                // Closed before the next line: the assignment alone would open the second store
                // while the first still held the file.
                store.reset();
                store = kind.open(dir, log);
                expectEntries(*store);
                EXPECT_FALSE(store->hasKey("added"));
                EXPECT_EQ(store->getInt("after"), 1);
            }
            EXPECT_EQ(errorCount(log), 0);
        }
    }
}

TEST(Store, NestedGroupJoinsTheOuterOne) {
    for (const auto& kind : kStoreKinds) {
        SCOPED_TRACE(kind.name);
        TempDir dir;
        Log log;
        auto store = kind.open(dir, log);
        store->writeGroup([](KeyValueStore& outer) {
            outer.setInt("before", 1);
            // The outer group catches the exception itself, so as far as the store is concerned
            // the outer group succeeds.
            try {
                outer.writeGroup([](KeyValueStore& inner) {
                    inner.setInt("inner", 2);
                    throw std::runtime_error("handled by the outer group");
                });
            } catch (const std::runtime_error&) {
            }
            outer.setInt("after", 3);
        });
        EXPECT_EQ(store->getInt("before"), 1);
        // The inner write stays even though its group threw: a nested group has no rollback of its
        // own, and everything is decided when the outer one ends.
        EXPECT_EQ(store->getInt("inner"), 2);
        EXPECT_EQ(store->getInt("after"), 3);
        EXPECT_EQ(errorCount(log), 0);
    }
}

// A child process opens a store full of old values, writes new ones and exits at a chosen point;
// the parent then reopens the file and expects one complete set. A group cut short must leave all
// old values, while a finished group or finished lone writes must leave all new ones.
TEST(SqliteStore, CrashLeavesEitherOldOrNewValues) {
    constexpr int kKeys = 256;
    // The child's exit code for having reached the intended point. The others are 1 for an open
    // that logged an error, 2 for a group that does not see its own write, and 3 for running past
    // the intended exit.
    constexpr int kReachedCrash = 42;
    const auto key = [](int i) { return "slot." + std::to_string(i); };
    const auto oldValue = [](int i) { return i * 7; };
    // Old values are 0 or more and new ones -1000 or less, so a key can never match both.
    const auto newValue = [](int i) { return -1000 - i; };

    enum class Crash { MidGroup, AfterGroup, AfterLooseWrite };
    const struct {
        const char* name;
        Crash crash;
        bool expectNew;
    } cases[] = {
        {"inside a group", Crash::MidGroup, false},
        {"after a group", Crash::AfterGroup, true},
        {"after a write outside a group", Crash::AfterLooseWrite, true},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        {
            Log log;
            auto store = openQuiet(dir.store(), log);
            store->writeGroup([&](KeyValueStore& group) {
                for (int i = 0; i < kKeys; ++i)
                    group.setInt(key(i), oldValue(i));
            });
        }

        // Output still buffered is copied into the child by fork and could appear twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // Nothing here may return into the test framework.
            Log log;
            auto store = openQuiet(dir.store(), log);
            if (errorCount(log) != 0) _exit(1);
            if (c.crash == Crash::AfterLooseWrite) {
                for (int i = 0; i < kKeys; ++i)
                    store->setInt(key(i), newValue(i));
                // _exit runs no destructors, so the store is not closed, which makes this a crash,
                // and the child does not delete the folder the parent still needs.
                _exit(kReachedCrash);
            }
            store->writeGroup([&](KeyValueStore& group) {
                for (int i = 0; i < kKeys; ++i) {
                    group.setInt(key(i), newValue(i));
                    // Stops at i = 128, when 129 of the 256 keys have been written but the group
                    // has not ended. The read first makes sure the new value was there to be lost.
                    if (c.crash == Crash::MidGroup && i == kKeys / 2)
                        _exit(group.getInt(key(i)) == newValue(i) ? kReachedCrash : 2);
                }
            });
            _exit(c.crash == Crash::AfterGroup ? kReachedCrash : 3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // Without this, a child that failed before writing would leave the old values and pass for
        // a group properly undone.
        ASSERT_EQ(WEXITSTATUS(status), kReachedCrash);

        Log log;
        auto store = openQuiet(dir.store(), log);
        EXPECT_EQ(errorCount(log), 0);
        int mismatches = 0;
        // Wrong keys are added up, so a failure gives one number instead of up to 256 messages.
        for (int i = 0; i < kKeys; ++i)
            mismatches += store->getInt(key(i)) != (c.expectNew ? newValue(i) : oldValue(i));
        EXPECT_EQ(mismatches, 0);
    }
}

std::vector<fs::path> brokenCopies(const fs::path& dir) {
    // The mark is eight digits, a dash, six digits and perhaps a further number. The whole name
    // must match, so a companion ending in -wal is not counted as a copy.
    static const std::regex name(R"(store\.sqlite3\.broken-\d{8}-\d{6}(-\d+)?)");
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
    return found;
}

// The fixed seed gives the same bytes in every run, so a failure can be repeated.
std::string randomBytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(random());
    return bytes;
}

// Works on the file directly, past the store, to prepare contents the store would not write. A
// failed ASSERT leaves this function only, not the test that called it.
void execSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Counts rows over a connection of its own and gives -1 when the table cannot be read, which no
// real count equals. Finalizing a null statement does nothing, so the failing path needs no case
// of its own.
int rowCount(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    int count = -1;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM kv", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

// A store whose table pages, but not its schema, are overwritten: only an integrity check
// notices before the data is used.
void writeStoreWithCorruptPages(const fs::path& file) {
    {
        // The block closes the store before its file is read below, so the rows are in the main
        // file and no open connection sees it change.
        Log log;
        auto store = openQuiet(file, log);
        store->writeGroup([](KeyValueStore& group) {
            for (int i = 0; i < 2000; ++i)
                group.setInt("a fairly long key to fill pages " + std::to_string(i), i);
        });
    }
    std::string bytes = readFile(file);
    ASSERT_GT(bytes.size(), 16384u);
    // The first and last 4096 bytes stay as they are: in a file of 20480 bytes, 12288 are
    // replaced, from 4096 up to 16384. The size check above makes sure there is enough in between
    // to spoil.
    const std::string garbage = randomBytes(bytes.size() - 8192, 3);
    bytes.replace(4096, garbage.size(), garbage);
    writeFile(file, bytes);
}

TEST(SqliteStore, UnsoundFileIsMovedAsideAndReplaced) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        // Puts a -wal file beside the spoilt one, which has to move along with it under the copy's
        // name.
        bool withWalCompanion = false;
    } cases[] = {
        {"random bytes", [](const fs::path& f) { writeFile(f, randomBytes(8192, 1)); }},
        {"text file", [](const fs::path& f) { writeFile(f, "my saved game, do not touch\n"); }},
        {"text file with a log beside it",
         [](const fs::path& f) { writeFile(f, "not a database at all\n"); }, true},
        {"table of another shape",
         [](const fs::path& f) {
             execSql(f,
                     "CREATE TABLE kv(key TEXT, value TEXT, extra); "
                     "INSERT INTO kv VALUES('old', 'x', 1);");
         }},
        {"corrupt table pages", writeStoreWithCorruptPages},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir.store();
        c.spoil(file);
        // Taken before the store is opened, since afterwards a new file stands under this name.
        const std::string original = readFile(file);
        const std::string companion = "leftover log";
        if (c.withWalCompanion) writeFile(file.string() + "-wal", companion);

        Log log;
        auto store = openQuiet(file, log);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, vexa::LogLevel::Error);
        const auto copies = brokenCopies(dir.path());
        ASSERT_EQ(copies.size(), 1u);
        // The space matters: the copy's path begins with the file's path, so without it the copy's
        // name alone would satisfy this check.
        EXPECT_NE(log.lines()[0].text.find(file.string() + " "), std::string::npos)
            << log.lines()[0].text;
        EXPECT_NE(log.lines()[0].text.find(copies[0].string()), std::string::npos)
            << log.lines()[0].text;
        EXPECT_EQ(readFile(copies[0]), original);
        if (c.withWalCompanion) {
            EXPECT_EQ(readFile(copies[0].string() + "-wal"), companion);
        }

        // A memory store would also look empty and accept writes, so it has to be ruled out before
        // the checks below mean anything.
        EXPECT_EQ(dynamic_cast<vexa::MemoryStore*>(store.get()), nullptr);
        EXPECT_FALSE(store->hasKey("old"));
        store->setInt("fresh", 5);
        store.reset();
        // One row means that the replacement took over nothing from the spoilt file.
        EXPECT_EQ(rowCount(file), 1);
        store = openQuiet(file, log);
        EXPECT_EQ(store->getInt("fresh"), 5);
        // Still the one line from the first opening: the replacement opens without complaint.
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

// Where WAL is unavailable a crash mid-save leaves a hot rollback journal, which only a
// writer can apply: the store must recover it rather than call the file broken.
TEST(SqliteStore, HotJournalIsRolledBackNotMovedAside) {
    constexpr int kReachedCrash = 42;
    TempDir dir;
    // Rows key0 to key999 each hold their own number, and the old-style journal mode makes an
    // unfinished change leave a -journal file.
    execSql(dir.store(),
            "PRAGMA journal_mode=DELETE;"
            "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999)"
            "  INSERT INTO kv SELECT 'key' || i, i FROM n;");

    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(dir.store().string().c_str(), &db);
        // A one-page cache spills the half-done update into the file itself.
        sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; UPDATE kv SET value = -1;", nullptr, nullptr,
                     nullptr);
        // Leaves with the transaction open and the connection unclosed. Without a journal on disk
        // there would be nothing to recover, so that case is reported as a failure to reach the
        // crash.
        _exit(fs::exists(dir.store().string() + "-journal") ? kReachedCrash : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), kReachedCrash);

    Log log;
    auto store = openQuiet(dir.store(), log);
    // Recovery is ordinary work for the store and must not be logged as a fault.
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_TRUE(brokenCopies(dir.path()).empty());
    int mismatches = 0;
    // Each row must be back at its own number; a -1 would be the unfinished update showing
    // through.
    for (int i = 0; i < 1000; ++i)
        mismatches += store->getInt("key" + std::to_string(i)) != i;
    EXPECT_EQ(mismatches, 0);
}

TEST(SqliteStore, EveryBrokenCopyIsKept) {
    TempDir dir;
    Log log;
    for (const char* text : {"first broken file\n", "second broken file\n"}) {
        writeFile(dir.store(), text);
        // The returned store is dropped at once, closing the fresh file, which the next round
        // overwrites with another broken text.
        openQuiet(dir.store(), log);
    }
    EXPECT_EQ(errorCount(log), 2);
    std::vector<std::string> contents;
    for (const auto& copy : brokenCopies(dir.path()))
        contents.push_back(readFile(copy));
    // The folder is listed in no particular order.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first broken file\n", "second broken file\n"}));
}

// Whatever is in the way is left untouched: it is not a store that could be moved aside.
TEST(SqliteStore, FallsBackToMemoryWhenNoFileCanBeUsed) {
    const struct {
        const char* name;
        fs::path obstacle;
        fs::path store;
    } cases[] = {
        {"a file where the folder should be", "blocker", "blocker/data/store.sqlite3"},
        {"a folder where the store should be", "store.sqlite3", "store.sqlite3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path obstacle = dir.path() / c.obstacle;
        // Equal paths mark the case where a folder sits at the store's own name; a file inside it
        // then shows whether the folder was touched.
        if (c.store == c.obstacle) {
            fs::create_directories(obstacle);
            writeFile(obstacle / "keep", "kept");
        } else {
            writeFile(obstacle, "kept");
        }

        Log log;
        auto store = openQuiet(dir.path() / c.store, log);
        ASSERT_NE(store, nullptr);
        EXPECT_NE(dynamic_cast<vexa::MemoryStore*>(store.get()), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, vexa::LogLevel::Error);
        EXPECT_NE(log.lines()[0].text.find(obstacle.string()), std::string::npos);
        EXPECT_EQ(readFile(c.store == c.obstacle ? obstacle / "keep" : obstacle), "kept");

        // A lone write is still taken and readable for as long as this store lives.
        store->setInt("still", 4);
        EXPECT_EQ(store->getInt("still"), 4);
        // A save into memory reached no file, so it is a failed save.
        const auto failure =
            store->writeGroup([](KeyValueStore& group) { group.setInt("saved", 1); });
        ASSERT_TRUE(failure.has_value());
        EXPECT_NE(failure->find("saving is off"), std::string::npos) << *failure;
        // The refused group is undone in memory as well, so the game does not go on with values it
        // was told were not saved.
        EXPECT_EQ(store->getInt("saved"), 0);
    }
}

// Sets or unsets variables for one test and puts the previous values back.
class EnvOverride {
public:
    void set(const char* name, const std::optional<std::string>& value) {
        const char* previous = std::getenv(name);
        // The old value is copied into a string, because the text getenv points to may change once
        // the variable is set.
        saved_.push_back({name, previous ? std::optional<std::string>(previous) : std::nullopt});
        apply(name, value);
    }
    ~EnvOverride() {
        // Undone last to first, so a variable set twice, from 1 to 2 to 3, goes back to 2 and then
        // to 1.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            apply(it->first, it->second);
    }

private:
    // No value removes the variable, which is not the same as setting it to an empty text; the
    // data folder test needs both.
    static void apply(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // Names are kept as pointers, so they must outlive this object, as string literals do.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(StoreDataDir, ResolvesInPrecedenceOrder) {
    using Opt = std::optional<std::string>;
    // The order is the option, VEXA_DATA_DIR, XDG_DATA_HOME, HOME and at last a folder under the
    // current one. An empty variable counts as unset, and a relative XDG path is passed over in
    // favour of HOME.
    const struct {
        std::optional<fs::path> option;
        Opt vexa, xdg, home;
        fs::path expected;
    } cases[] = {
        {"/opt/given", "/env/vexa", "/xdg", "/home/u", "/opt/given"},
        {std::nullopt, "/env/vexa", "/xdg", "/home/u", "/env/vexa"},
        {std::nullopt, "", "/xdg", "/home/u", "/xdg/vexa"},
        {std::nullopt, std::nullopt, "/xdg", "/home/u", "/xdg/vexa"},
        {std::nullopt, std::nullopt, "relative/xdg", "/home/u", "/home/u/.local/share/vexa"},
        {std::nullopt, std::nullopt, "", "/home/u", "/home/u/.local/share/vexa"},
        {std::nullopt, std::nullopt, std::nullopt, "", "./vexa-data"},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "./vexa-data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("expecting " + c.expected.string());
        // Made inside the loop, so each case starts from the environment the program was given.
        EnvOverride env;
        env.set("VEXA_DATA_DIR", c.vexa);
        env.set("XDG_DATA_HOME", c.xdg);
        env.set("HOME", c.home);
        EXPECT_EQ(vexa::resolveDataDir(c.option), c.expected);
    }
}

// Leaves a closed, sound store with one flag at 1 and one at 0. The log is its own, so callers can
// count their lines from nothing.
void saveGood(const fs::path& file) {
    Log log;
    auto store = openQuiet(file, log);
    ASSERT_FALSE(store->writeGroup([](KeyValueStore& group) {
        group.setInt("vexaflag007", 1);
        group.setInt("vexaflag008", 0);
    }));
    ASSERT_EQ(errorCount(log), 0);
}

// A full disk, a read-only folder or file: the save is fine, only writing is not. It stays
// where it is, it is read so that Continue works, and every save is reported as failed.
TEST(SqliteStore, GoodSaveOnADiskThatTakesNoWritesIsReadAndLeftInPlace) {
    using vexa::test::DiskFault;
    const struct {
        const char* name;
        DiskFault fault;
    } cases[] = {
        {"read-only folder and file", DiskFault::ReadOnly},
        {"full disk (the shared-memory file cannot grow)", DiskFault::ShmFull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        saveGood(dir.store());
        const std::string before = readFile(dir.store());

        Log log;
        log.setQuiet(true);
        auto store = vexa::openSqliteStore(dir.store(), log, vexa::test::faultyVfs(c.fault));
        ASSERT_EQ(log.lines().size(), 1u);
        const std::string& line = log.lines()[0].text;
        EXPECT_EQ(log.lines()[0].level, vexa::LogLevel::Error);
        EXPECT_NE(line.find(dir.store().string()), std::string::npos) << line;
        EXPECT_NE(line.find("saving is off"), std::string::npos) << line;
        // The file is sound, so the report must not speak of it as moved, as it does for a broken
        // one.
        EXPECT_EQ(line.find("moved"), std::string::npos) << line;

        EXPECT_EQ(store->getInt("vexaflag007"), 1);
        // This flag holds 0, so its value alone could not show that it was read.
        EXPECT_TRUE(store->hasKey("vexaflag008"));
        const auto failure =
            store->writeGroup([](KeyValueStore& group) { group.setInt("vexaflag007", 0); });
        ASSERT_TRUE(failure.has_value());
        EXPECT_NE(failure->find("saving is off"), std::string::npos) << *failure;
        // Closed while the fault still holds, so that closing gets no chance to write to the file
        // either.
        store.reset();
        vexa::test::faultyVfs(DiskFault::None);

        EXPECT_TRUE(brokenCopies(dir.path()).empty());
        EXPECT_EQ(readFile(dir.store()), before);
        auto again = openQuiet(dir.store(), log);
        // Still 1, and not the 0 of the refused group.
        EXPECT_EQ(again->getInt("vexaflag007"), 1);
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST(SqliteStore, NoStoreCanBeCreatedInAFolderThatTakesNoWrites) {
    TempDir dir;
    Log log;
    log.setQuiet(true);
    auto store = vexa::openSqliteStore(dir.store(), log,
                                       vexa::test::faultyVfs(vexa::test::DiskFault::ReadOnly));
    // The disk works again from here, yet the save below must fail: the store settled at opening
    // that it cannot save.
    vexa::test::faultyVfs(vexa::test::DiskFault::None);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("saving is off"), std::string::npos);
    EXPECT_TRUE(store->writeGroup([](KeyValueStore& group) { group.setInt("k", 1); }));
    EXPECT_FALSE(fs::exists(dir.store()));
}

// The newest save may still be in the write-ahead log when the game was killed, and a folder
// that takes no writes cannot hold the log's index: the save is read from a private copy,
// log included, not from the main file alone.
TEST(SqliteStore, ReadOnlyFolderReadsTheNewestSaveStillInTheLog) {
    TempDir dir;
    saveGood(dir.store());  // vexaflag007 = 1, checkpointed
    const fs::path wal = dir.store().string() + "-wal";
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(dir.store().c_str(), &raw), SQLITE_OK);
        // Automatic checkpoints are turned off so the update stays in the log while this
        // connection is open.
        ASSERT_EQ(sqlite3_exec(raw,
                               "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                               "UPDATE kv SET value = 2 WHERE key = 'vexaflag007';",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // As if killed now: the commit lives in the log only.
        fs::copy_file(wal, dir.path() / "kept-wal");
        // Closing the last connection removes the log, so the copy has to be taken before.
        sqlite3_close(raw);
    }
    // Both companions are cleared, if still there, so that the copy put back below is the only log
    // beside the file.
    fs::remove(dir.store().string() + "-shm");
    fs::remove(wal);
    fs::rename(dir.path() / "kept-wal", wal);

    Log log;
    log.setQuiet(true);
    auto store = vexa::openSqliteStore(dir.store(), log,
                                       vexa::test::faultyVfs(vexa::test::DiskFault::ReadOnly));
    vexa::test::faultyVfs(vexa::test::DiskFault::None);
    EXPECT_EQ(store->getInt("vexaflag007"), 2);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("the saved game was read"), std::string::npos);
    EXPECT_TRUE(fs::exists(wal));  // left as found
    EXPECT_TRUE(brokenCopies(dir.path()).empty());
}

TEST(SqliteStore, APathTooLongForTheStoreIsSaidSo) {
    TempDir dir;
    fs::path deep = dir.path();
    // Each step adds 101 characters, so a path of 60 grows to 565. Single names stay at 100,
    // leaving the length of the whole path as the thing tested. The folders are not created.
    while (deep.string().size() < 520)
        deep /= std::string(100, 'd');
    Log log;
    log.setQuiet(true);
    auto store = vexa::openSqliteStore(deep / vexa::kStoreFileName, log);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("is too long"), std::string::npos) << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find("saving is off"), std::string::npos);
    EXPECT_TRUE(store->writeGroup([](KeyValueStore& group) { group.setInt("k", 1); }));
}

// The same with real permissions, which only bite when the tests do not run as root.
TEST(SqliteStore, ReadOnlyFolderKeepsTheSave) {
    if (geteuid() == 0) GTEST_SKIP() << "running as root, where permissions do not apply";
    TempDir dir;
    saveGood(dir.store());
    fs::permissions(dir.store(), fs::perms::owner_read);
    // Without write permission no file can be created beside the store, while reading and entering
    // the folder still work.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    Log log;
    auto store = openQuiet(dir.store(), log);
    EXPECT_EQ(store->getInt("vexaflag007"), 1);
    EXPECT_TRUE(store->writeGroup([](KeyValueStore& group) { group.setInt("k", 1); }));
    EXPECT_EQ(errorCount(log), 1);
    // Given back before the end, as otherwise TempDir could not delete the files in the folder.
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_TRUE(brokenCopies(dir.path()).empty());
}

// Every save is checkpointed, so the log never holds more than the save being written.
TEST(SqliteStore, WriteAheadLogIsCutBackAfterEverySave) {
    TempDir dir;
    Log log;
    auto store = openQuiet(dir.store(), log);
    const fs::path wal = dir.store().string() + "-wal";
    for (int save = 0; save < 20; ++save) {
        ASSERT_FALSE(store->writeGroup([&](KeyValueStore& group) {
            // The parity turns every value over from one save to the next, so all 256 keys really
            // change each time.
            for (int k = 0; k < 256; ++k)
                group.setInt("vexaflag" + std::to_string(1000 + k), (k + save) % 2);
        }));
        std::error_code ec;
        // A log that is missing and one of zero length are equally good.
        EXPECT_EQ(fs::exists(wal) ? fs::file_size(wal, ec) : 0u, 0u) << "after save " << save;
    }
    EXPECT_EQ(errorCount(log), 0);
}

// A value written by something else than the game: any non-zero integer is true, whatever its
// width; a value that is no integer reads as 0, with one line however often it is read.
TEST(SqliteStore, StoredValuesOfOtherKindsReadAsBooleans) {
    TempDir dir;
    // SQLite's column types do not stop the text, the fraction and the blob from being stored as
    // they are.
    execSql(dir.store(),
            "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
            "INSERT INTO kv VALUES('wide', 4294967296), ('negative wide', -4294967296),"
            "  ('huge', 9223372036854775807), ('two', 2), ('zero', 0), ('text', 'yes'),"
            "  ('real', 1.5), ('blob', x'01');");
    // The second round reads through the path taken when the disk refuses writes, which must treat
    // such values alike.
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "store" : "read-only snapshot");
        Log log;
        log.setQuiet(true);
        auto store = vexa::openSqliteStore(
            dir.store(), log,
            vexa::test::faultyVfs(writable ? vexa::test::DiskFault::None
                                           : vexa::test::DiskFault::ReadOnly));
        // Reading everything twice shows that the report for a key is not repeated.
        for (int round = 0; round < 2; ++round) {
            // This is 2^32, whose low 32 bits are all zero: cut down to an int it would read as 0,
            // that is, false.
            EXPECT_NE(store->getInt("wide"), 0);
            EXPECT_LT(store->getInt("negative wide"), 0);
            EXPECT_NE(store->getInt("huge"), 0);
            EXPECT_EQ(store->getInt("two"), 2);
            EXPECT_EQ(store->getInt("zero"), 0);
            for (const char* key : {"text", "real", "blob"}) {
                EXPECT_EQ(store->getInt(key), 0) << key;
                // A value that cannot be used still counts as present, though it reads as 0 like
                // an absent one.
                EXPECT_TRUE(store->hasKey(key)) << key;
            }
        }
        std::vector<std::string> reported;
        for (const auto& line : log.lines())
            if (line.text.find("is not an integer") != std::string::npos)
                reported.push_back(line.text.substr(0, line.text.find(" is not")));
        std::sort(reported.begin(), reported.end());
        EXPECT_EQ(reported, (std::vector<std::string>{"store: the value of \"blob\"",
                                                      "store: the value of \"real\"",
                                                      "store: the value of \"text\""}));
        vexa::test::faultyVfs(vexa::test::DiskFault::None);
    }
}

}  // namespace
