/*
 * Checks a key-value store that keeps all its values in one text record of a named-record storage.
 * Shelf is the storage's content and outlives the stores, so opening a second store on the same
 * Shelf shows what was really kept, as a page reload would. ShelfStorage is the adapter each store
 * owns, and it counts, cuts or refuses as the Shelf says. The tests cover grouped saves, refused
 * saves, and records that cannot be understood.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/log.hpp"
#include "platform/store/record_store.hpp"

namespace {

using vexa::KeyValueStore;
using vexa::Log;
using Values = std::map<std::string, int, std::less<>>;

// The browser's storage as a map: counts writes and can refuse them, as a full quota does.
// Like the page's, a record read into the game passes through a C string, and a copy inside
// the storage does not.
struct Shelf {
    std::map<std::string, std::string, std::less<>> records;
    // Counts the writes that were kept, copies included; a refused one is not counted.
    int writes = 0;
    // How many coming writes to refuse; each refusal takes one off.
    int refuseWrites = 0;
    // Only refusal() reports this; write() does not look at it, so a count of zero writes shows
    // that the store itself held back.
    std::optional<std::string> blocked;  // the browser keeps nothing for the page
};

// Keeps a reference, so the Shelf must outlive the store that owns this object.
class ShelfStorage final : public vexa::RecordStorage {
public:
    explicit ShelfStorage(Shelf& shelf) : shelf_(shelf) {}
    std::optional<std::string> read(std::string_view name) override {
        auto it = shelf_.records.find(name);
        if (it == shelf_.records.end()) return std::nullopt;
        // Text after a nul is lost here; without a nul, find gives npos and substr returns the
        // whole text.
        return it->second.substr(0, it->second.find('\0'));
    }
    std::optional<std::string> refusal() override { return shelf_.blocked; }
    std::optional<std::string> copy(std::string_view from, std::string_view to) override {
        auto it = shelf_.records.find(from);
        if (it == shelf_.records.end()) return "no record";
        const std::string text = it->second;
        // Ending in write() means a copy can be refused and is counted like any other write.
        return write(to, text);
    }
    std::optional<std::string> write(std::string_view name, const std::string& text) override {
        if (shelf_.refuseWrites > 0) {
            --shelf_.refuseWrites;
            return "the quota is used up";
        }
        ++shelf_.writes;
        shelf_.records[std::string(name)] = text;
        return std::nullopt;
    }

private:
    Shelf& shelf_;
};

std::unique_ptr<KeyValueStore> open(Shelf& shelf, Log& log) {
    return vexa::openRecordStore(std::make_unique<ShelfStorage>(shelf), "vexa.store", log);
}

struct RecordStoreTest : ::testing::Test {
    RecordStoreTest() { log.setQuiet(true); }
    Shelf shelf;
    Log log;
};

TEST_F(RecordStoreTest, ASaveIsOneWriteAndSurvivesReopening) {
    {
        auto store = open(shelf, log);
        EXPECT_FALSE(store->hasKey("flag0"));
        const auto failed = store->writeGroup([](KeyValueStore& s) {
            // The values run from -100 for flag0 to 665 for flag255, so signs are covered and
            // neighbours differ.
            for (int i = 0; i < 256; ++i)
                s.setInt("flag" + std::to_string(i), i * 3 - 100);
        });
        EXPECT_FALSE(failed);
        EXPECT_EQ(shelf.writes, 1);
        store->setInt("volume", 7);  // a lone write is a write of its own
        EXPECT_EQ(shelf.writes, 2);
    }
    auto again = open(shelf, log);
    EXPECT_EQ(again->getInt("flag255"), 255 * 3 - 100);
    EXPECT_EQ(again->getInt("flag0"), -100);
    EXPECT_EQ(again->getInt("volume"), 7);
    EXPECT_EQ(again->getInt("absent"), 0);
    EXPECT_EQ(shelf.records.size(), 1u);
}

TEST_F(RecordStoreTest, AGroupThatIsNotKeptLeavesTheOldValues) {
    auto store = open(shelf, log);
    store->setInt("flag1", 1);
    // Set after the first write, so the refusal falls on the group below.
    shelf.refuseWrites = 1;
    const auto failed = store->writeGroup([](KeyValueStore& s) {
        s.setInt("flag1", 2);
        s.setInt("flag2", 2);
    });
    ASSERT_TRUE(failed);
    EXPECT_NE(failed->find("quota"), std::string::npos);
    EXPECT_EQ(store->getInt("flag1"), 1);
    EXPECT_FALSE(store->hasKey("flag2"));
    // Here the group's own code fails, and the exception must come through to the caller instead
    // of turning into a returned cause.
    EXPECT_THROW(store->writeGroup([](KeyValueStore& s) {
        s.setInt("flag1", 3);
        throw std::runtime_error("part-way");
    }),
                 std::runtime_error);
    EXPECT_EQ(store->getInt("flag1"), 1);
    // Reopening reads the record itself, where the line above may be answered from the live
    // store's memory.
    EXPECT_EQ(open(shelf, log)->getInt("flag1"), 1);
}

TEST_F(RecordStoreTest, AGroupInsideAGroupJoinsIt) {
    auto store = open(shelf, log);
    EXPECT_FALSE(store->writeGroup([](KeyValueStore& s) {
        s.setInt("a", 1);
        // The inner group reports success before anything is written; the one write comes when the
        // outer group ends.
        EXPECT_FALSE(s.writeGroup([](KeyValueStore& inner) { inner.setInt("b", 2); }));
    }));
    EXPECT_EQ(shelf.writes, 1);
    EXPECT_EQ(open(shelf, log)->getInt("b"), 2);
}

TEST_F(RecordStoreTest, ABrokenRecordIsKeptAsideAndReported) {
    // In turn: no JSON, a value of the wrong type, 2^32, which does not fit an int, a version and
    // a format the store does not know, and no object at the top.
    const std::string broken[] = {
        "{not json",
        R"({"format":"vexa-store","version":1,"values":{"flag1":"one"}})",
        R"({"format":"vexa-store","version":1,"values":{"flag1":4294967296}})",
        R"({"format":"vexa-store","version":9,"values":{}})",
        R"({"format":"other","version":1,"values":{}})",
        R"([1,2])",
    };
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        Shelf s;
        s.records["vexa.store"] = text;
        // With the first name taken, the new copy has to go to broken-2 and leave the older one
        // alone.
        s.records["vexa.store.broken"] = "an older broken one";
        // The log is shared by all rounds, so errors are counted from this mark on.
        const std::size_t mark = log.mark();
        auto store = open(s, log);
        EXPECT_FALSE(store->hasKey("flag1"));
        EXPECT_EQ(s.records["vexa.store.broken-2"], text);
        EXPECT_EQ(s.records["vexa.store.broken"], "an older broken one");
        int errors = 0;
        for (auto it = log.linesSince(mark); it != log.lines().end(); ++it)
            if (it->level == vexa::LogLevel::Error &&
                it->text.find("kept as vexa.store.broken-2") != std::string::npos)
                ++errors;
        EXPECT_EQ(errors, 1);
        store->setInt("flag1", 5);
        EXPECT_EQ(open(s, log)->getInt("flag1"), 5);
    }
}

TEST_F(RecordStoreTest, ABrokenRecordIsKeptAsideByteForByteNulsAndAll) {
    // The length is given because a plain C string would end at the nul, after 23 characters.
    // read() would cut there too, so the copy must be made inside the storage.
    const std::string broken("{\"format\":\"vexa-store\",\0\"version\":1} and more", 45);
    shelf.records["vexa.store"] = broken;
    auto store = open(shelf, log);
    ASSERT_EQ(shelf.records.count("vexa.store.broken"), 1u);
    EXPECT_EQ(shelf.records["vexa.store.broken"], broken);
}

TEST_F(RecordStoreTest, ABrowserThatKeepsNothingTurnsSavingOffFromTheStart) {
    shelf.blocked = "SecurityError: The operation is insecure.";
    auto store = open(shelf, log);
    ASSERT_TRUE(store->refusal());
    EXPECT_NE(store->refusal()->find("the browser does not allow saving"), std::string::npos);
    EXPECT_TRUE(store->writeGroup([](KeyValueStore& s) { s.setInt("flag1", 1); }));
    EXPECT_EQ(shelf.writes, 0);
}

TEST_F(RecordStoreTest, ABrokenRecordThatCannotBeKeptAsideIsNeverOverwritten) {
    shelf.records["vexa.store"] = "garbage";
    // The single refusal is spent on setting the broken record aside. Later writes would be
    // accepted, so the zero count at the end shows the store stays off by its own decision.
    shelf.refuseWrites = 1;
    auto store = open(shelf, log);
    EXPECT_TRUE(log.contains("saving is off"));
    const auto failed = store->writeGroup([](KeyValueStore& s) { s.setInt("flag1", 1); });
    ASSERT_TRUE(failed);
    EXPECT_NE(failed->find("saving is off"), std::string::npos);
    // With saving off, a lone write does not throw, and it does not reach the record either.
    store->setInt("flag2", 1);
    EXPECT_EQ(shelf.records["vexa.store"], "garbage");
    EXPECT_EQ(shelf.writes, 0);
}

TEST(RecordText, RoundTripsEveryIntegerAndAnyKey) {
    // Covers both ends of the range and a key whose quotes and newline must be escaped in the
    // text.
    const Values values{{"min", INT32_MIN}, {"max", INT32_MAX}, {"zero", 0}, {"say \"hi\"\n", 1}};
    Values read;
    EXPECT_FALSE(vexa::parseRecord(vexa::recordText(values), read));
    EXPECT_EQ(read, values);
}

}  // namespace
