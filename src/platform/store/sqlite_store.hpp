#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/log.hpp"
#include "platform/store/key_value_store.hpp"

namespace vexa {

// Opens (creating it if needed) the store file. A file that SQLite finds unsound (not a
// database, malformed, failing its integrity check) is moved aside next to itself (never
// deleted), one error line is logged, and a fresh store is used. A sound file that cannot be
// written (full disk, permissions, a lock, an I/O error) stays where it is: its values are
// read so that the game can be continued, and one error line says that saving is off. With
// saving off, every write group fails with the cause. `vfs` names the SQLite VFS to open the
// files through (tests simulate faulty disks with one); null is SQLite's default.
// Later read and write failures are logged too, so `log` must outlive the store.
std::unique_ptr<KeyValueStore> openSqliteStore(const std::filesystem::path& file, Log& log,
                                               const char* vfs = nullptr);

// The folder for the store and the log file: the option when given, else $VEXA_DATA_DIR,
// else $XDG_DATA_HOME/vexa (only if absolute), else ~/.local/share/vexa, else ./vexa-data.
// Not created here.
std::filesystem::path resolveDataDir(const std::optional<std::filesystem::path>& option);

inline constexpr const char* kStoreFileName = "store.sqlite3";

}  // namespace vexa
