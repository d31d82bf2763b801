#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/log.hpp"
#include "platform/store/key_value_store.hpp"

namespace vexa {

// Opens (creating it if needed) the store file. A file that cannot be opened or is not a
// sound store is moved aside next to itself (never deleted), one error line is logged, and
// a fresh store is used; when even that fails, an in-memory store is returned.
// Later read and write failures are logged too, so `log` must outlive the store.
std::unique_ptr<KeyValueStore> openSqliteStore(const std::filesystem::path& file, Log& log);

// The folder for the store and the log file: the option when given, else $VEXA_DATA_DIR,
// else $XDG_DATA_HOME/vexa (only if absolute), else ~/.local/share/vexa, else ./vexa-data.
// Not created here.
std::filesystem::path resolveDataDir(const std::optional<std::filesystem::path>& option);

inline constexpr const char* kStoreFileName = "store.sqlite3";

}  // namespace vexa
