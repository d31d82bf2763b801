#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace vexa {

// No data file of ours nests deeper; the limit keeps every reader of the tree (and a copy of
// it) far from the end of the stack.
inline constexpr int kMaxJsonDepth = 256;

// Parses the text of a data file. Every fault, a number beyond what a double holds and
// nesting deeper than kMaxJsonDepth included, throws DataError "FILE: bad JSON: ..." with the
// line and column.
nlohmann::json parseJsonText(const std::string& text, const std::string& file);

// The text of a data file (opened close-on-exec, like every file of ours). Throws DataError
// "FILE: cannot be read (cause)".
std::string readDataFile(const std::filesystem::path& file);

// The library's message without its "[json.exception.type_error.302] " prefix.
std::string jsonMessage(const nlohmann::json::exception& e);

}  // namespace vexa
