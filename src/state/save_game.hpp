#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/key_value_store.hpp"

namespace vexa {

class Engine;

// "vexaflag007" and "gd002": the keys a save and the GdManager table live under.
std::string saveKey(int index);
std::string gdKey(int index);

// Writes every entry (1 or 0) in one transaction; nothing on success, else the cause.
std::optional<std::string> writeFlags(KeyValueStore& store, const std::vector<bool>& flags);
// Any non-zero value reads as true; absent keys read as false.
void readFlags(const KeyValueStore& store, std::vector<bool>& flags);
void readGdTable(const KeyValueStore& store, std::vector<bool>& table);

// What both Save operations do with the flag store. A save that did not reach the store
// is one error line naming the cause, and false: the previous save stays whole.
// `cause`, when given, receives the store's reason.
bool saveGame(Engine& engine, std::string_view who, std::string* cause = nullptr);

}  // namespace vexa
