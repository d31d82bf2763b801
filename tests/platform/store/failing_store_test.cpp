/*
 * Drives a store wrapper, laid over a memory store, that can be told to refuse a number of coming
 * writes. A group counts as one write however many values it sets.
 */
#include "platform/store/failing_store.hpp"

#include <gtest/gtest.h>

#include "platform/store/memory_store.hpp"

namespace vexa {
namespace {

TEST(FailingStore, FailsItsNextWritesWholeThenPassesThemOn) {
    FailingStore store(std::make_unique<MemoryStore>());
    auto save = [&](int value) {
        return store.writeGroup([value](KeyValueStore& s) {
            s.setInt("a", value);
            s.setInt("b", value);
        });
    };
    ASSERT_EQ(save(1), std::nullopt);

    store.failNextWrites(2);
    // A refused group returns its cause, while a refused lone write throws; together they use up
    // the count of 2.
    EXPECT_EQ(save(2), std::string(FailingStore::kCause));
    EXPECT_THROW(store.setInt("a", 3), std::runtime_error);
    EXPECT_EQ(store.failuresLeft(), 0);
    // Nothing of a failed write reached the store.
    EXPECT_EQ(store.getInt("a"), 1);
    EXPECT_EQ(store.getInt("b"), 1);

    EXPECT_EQ(save(4), std::nullopt);
    store.setInt("c", 5);
    EXPECT_EQ(store.getInt("a"), 4);
    EXPECT_EQ(store.getInt("c"), 5);
    EXPECT_TRUE(store.hasKey("c"));
    EXPECT_FALSE(store.hasKey("d"));
}

}  // namespace
}  // namespace vexa
