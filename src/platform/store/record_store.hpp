#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/log.hpp"
#include "platform/store/key_value_store.hpp"

namespace vexa {

// Somewhere that keeps texts under names and replaces one whole in a single write: a
// browser's localStorage, or memory in tests.
class RecordStorage {
public:
    virtual ~RecordStorage() = default;
    // Nothing when no record has the name.
    virtual std::optional<std::string> read(std::string_view name) = 0;
    // Nothing once the text is kept, else why it was not (and the old text stays).
    [[nodiscard]] virtual std::optional<std::string> write(std::string_view name,
                                                           const std::string& text) = 0;
    // Why nothing can be kept at all (a browser that refuses its storage to the page), when
    // that is known before any save; nothing when records may be kept.
    virtual std::optional<std::string> refusal() { return std::nullopt; }
    // Copies a record as it is kept, byte for byte, to another name (a broken record is kept
    // aside so: a copy that passed through a C string would be cut at its first NUL).
    // Nothing once copied, else why not.
    [[nodiscard]] virtual std::optional<std::string> copy(std::string_view from,
                                                          std::string_view to) {
        const std::optional<std::string> text = read(from);
        if (!text) return "there is no record " + std::string(from);
        return write(to, *text);
    }
};

// A store kept as one record: every key and value in one text under `name`, written whole
// on each lone write and once at the end of each group, so that a save is one atomic write.
// A record that cannot be read is kept aside under a free name beside it (NAME.broken,
// NAME.broken-2, ...), never overwritten, and one error line says so; the game then starts
// from an empty store. When even that fails, saving is off and every group says why.
// `log` must outlive the store.
std::unique_ptr<KeyValueStore> openRecordStore(std::unique_ptr<RecordStorage> storage,
                                               std::string name, Log& log);

// The record's text for these values, and back; the reader says what is wrong.
std::string recordText(const std::map<std::string, int, std::less<>>& values);
std::optional<std::string> parseRecord(std::string_view text,
                                       std::map<std::string, int, std::less<>>& values);

}  // namespace vexa
