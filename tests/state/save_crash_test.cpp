/*
 * Forks a child that writes numbered saves into one SQLite store without pause, kills it with
 * SIGKILL after a random delay, then reopens the store and checks that it holds exactly one whole
 * save. The flags carry the save's own number, so the parent can rebuild the expected pattern with
 * no channel to the child. The store file stays between rounds, so a round starts from whatever
 * the previous kill left behind.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/log.hpp"
#include "platform/store/sqlite_store.hpp"
#include "state/save_game.hpp"

namespace vexa {
namespace {

// Save number n: its number in binary in flags 0..19, then a pattern only n produces.
std::vector<bool> saveNumber(unsigned n) {
    std::vector<bool> flags(256);
    // Lowest bit first: n = 5 sets flags 0 and 2.
    for (int k = 0; k < 20; ++k)
        flags[std::size_t(k)] = (n >> k) & 1u;
    std::mt19937 pattern(n);
    for (int k = 20; k < 256; ++k)
        flags[std::size_t(k)] = pattern() & 1u;
    return flags;
}

TEST(SaveCrash, KilledMidSaveTheStoreHoldsOneWholeSave) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("vexa-save-crash-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const auto file = dir / "store.sqlite3";
    std::mt19937 random(7);
    unsigned lastSeen = 0;
    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log log;
            log.setQuiet(true);
            auto store = openSqliteStore(file, log);
            // The loop has no exit, so the child does not go on into the parent's checks below.
            for (unsigned n = lastSeen + 1;; ++n)
                (void)writeFlags(*store, saveNumber(n));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 30000));
        ::kill(child, SIGKILL);
        // Reaping the child first means its file locks are gone before the store is reopened.
        int status = 0;
        ::waitpid(child, &status, 0);

        Log log;
        log.setQuiet(true);
        auto store = openSqliteStore(file, log);
        std::vector<bool> stored(256);
        readFlags(*store, stored);
        unsigned n = 0;
        for (int k = 0; k < 20; ++k)
            n |= unsigned(stored[std::size_t(k)]) << k;
        if (n == 0) {  // killed before its first save committed: nothing at all
            EXPECT_EQ(stored, std::vector<bool>(256, false)) << "round " << round;
            continue;
        }
        ASSERT_EQ(stored, saveNumber(n)) << "round " << round << ": a mix of saves";
        // Equal when the kill came before this round's first commit.
        EXPECT_GE(n, lastSeen);
        EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
        lastSeen = n;
    }
    EXPECT_GT(lastSeen, 0u);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vexa
