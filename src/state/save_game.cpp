/*
 * Copies boolean tables to and from a key-value store, one integer entry for each flag. Writing
 * puts the entries in a single write group, while reading fills the caller's table in place and
 * keeps its length. saveGame joins the live flag store to the engine's store and turns a failure
 * into a log line, an optional cause and false.
 */
#include "state/save_game.hpp"

#include <cstdio>

#include "platform/engine.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa {

namespace {
std::string key(const char* prefix, int index) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%03d", prefix, index);
    return text;
}

void readTable(const KeyValueStore& store, std::vector<bool>& table, const char* prefix) {
    // The table's present size decides how many keys are read, so an empty table stays empty.
    for (std::size_t k = 0; k < table.size(); ++k)
        table[k] = store.getInt(key(prefix, int(k))) != 0;
}
}  // namespace

std::string saveKey(int index) {
    return key("vexaflag", index);
}
std::string gdKey(int index) {
    return key("gd", index);
}

std::optional<std::string> writeFlags(KeyValueStore& store, const std::vector<bool>& flags) {
    return store.writeGroup([&](KeyValueStore& group) {
        for (std::size_t k = 0; k < flags.size(); ++k)
            group.setInt(saveKey(int(k)), flags[k] ? 1 : 0);
    });
}

void readFlags(const KeyValueStore& store, std::vector<bool>& flags) {
    readTable(store, flags, "vexaflag");
}

void readGdTable(const KeyValueStore& store, std::vector<bool>& table) {
    readTable(store, table, "gd");
}

bool saveGame(Engine& engine, std::string_view who, std::string* cause) {
    const std::optional<std::string> failure = writeFlags(engine.store(), flagStore());
    // On success the caller's cause is left as it was.
    if (!failure) return true;
    engine.log().error(std::string(who) + ": the game was not saved: " + *failure);
    if (cause) *cause = *failure;
    return false;
}

}  // namespace vexa
