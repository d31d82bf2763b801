/*
 * Checks SoundLog, which keeps a window of recent events but numbers them from the very first one.
 * An index or a mark is thus an event's number and not its place in the window, and it keeps its
 * meaning as old events drop out.
 */
#include "platform/engine/sound_log.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace vexa {
namespace {

SoundEvent effect(int n) {
    return {SoundEvent::Kind::OneShot, {}, "se", n};
}

std::vector<int> effects(const SoundLog::Range& range) {
    std::vector<int> out;
    for (const SoundEvent& e : range)
        out.push_back(e.effect);
    return out;
}

TEST(SoundLog, KeepsTheRecentEventsAndCountsEveryOne) {
    SoundLog log(4);
    for (int i = 0; i < 10; ++i)
        log.record(effect(i));
    EXPECT_EQ(log.size(), 10u);
    EXPECT_EQ(log.kept(), 4u);
    // Ten events recorded and four kept make 10 - 4 = 6 the oldest number that can still be read.
    EXPECT_EQ(log.first(), 6u);
    EXPECT_EQ(log[6].effect, 6);
    EXPECT_EQ(log[9].effect, 9);
    std::vector<int> kept;
    for (const SoundEvent& e : log)
        kept.push_back(e.effect);
    EXPECT_EQ(kept, (std::vector<int>{6, 7, 8, 9}));
}

TEST(SoundLog, EventsSinceAMarkOutliveTheWindowMoving) {
    SoundLog log(4);
    for (int i = 0; i < 3; ++i)
        log.record(effect(i));
    const std::size_t mark = log.size();
    EXPECT_TRUE(log.since(mark).empty());
    log.record(effect(3));
    log.record(effect(4));
    EXPECT_EQ(effects(log.since(mark)), (std::vector<int>{3, 4}));
    EXPECT_EQ(log.droppedSince(mark), 0u);
    for (int i = 5; i < 10; ++i)
        log.record(effect(i));
    // 3, 4 and 5 left the window before anyone read them.
    EXPECT_EQ(effects(log.since(mark)), (std::vector<int>{6, 7, 8, 9}));
    // The mark is 3 and the oldest kept event is now 6, so 6 - 3 = 3 events were missed.
    EXPECT_EQ(log.droppedSince(mark), 3u);
    // A mark beyond the end gives an empty range.
    EXPECT_TRUE(log.since(log.size() + 5).empty());
}

TEST(SoundLog, AMillionEventsTakeNoMoreRoomThanTheWindow) {
    SoundLog log;
    const std::size_t count = 1'000'000;
    for (std::size_t i = 0; i < count; ++i)
        log.record({SoundEvent::Kind::Play, {}, "a clip name too long to fit inline", int(i % 31)});
    EXPECT_EQ(log.size(), count);
    EXPECT_EQ(log.kept(), SoundLog::kKept);
    // 999998 is a multiple of 31, so the last two events carry 0 and 1.
    EXPECT_EQ(log[count - 1].effect, int((count - 1) % 31));
    EXPECT_EQ(log.since(count - 2).begin()->effect, int((count - 2) % 31));
}

}  // namespace
}  // namespace vexa
